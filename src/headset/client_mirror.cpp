/*
 * Replays the client's match from its text messages. UpdateGamePlayData splits a message and Apply
 * works through its fields in a fixed order, splitting the hit and score records again. Events
 * arrive as running totals, and the counters in applied_ decide whether a total has grown and its
 * event is due. The score's totals are all judged before one of them is taken, so
 * AdmitsRunsAndBalls has to run before TakeRunsAndBalls. Head and hand poses are only stored as
 * targets here; CopyPisitions moves the objects toward them.
 */
#include "headset/client_mirror.h"

#include "headset/ball_strip.h"
#include "headset/dot_ball_view.h"
#include "headset/game_data.h"
#include "headset/headset_batsman.h"
#include "headset/headset_bowler.h"
#include "headset/headset_field.h"
#include "headset/headset_match.h"
#include "headset/headset_umpire.h"
#include "headset/match_displays.h"
#include "platform/animation/animator.h"
#include "platform/render/ribbons.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "presentation/headset_commentary.h"

namespace wickora {
namespace {

constexpr float kWagonWheelLineWidth = 2;
// Places in kLineRendererColors. One, two and three runs take places 0 to 2, so the boundaries
// follow at 3 and 4.
constexpr int kFourLine = 3;
constexpr int kSixLine = 4;
// The client does not say who took a catch.
constexpr int kCatchingFielder = 2;

}  // namespace

// Until the client says otherwise, the player stays where the scene put him.
void ClientMirror::OnCreate() {
  // CopyPisitions eases toward these targets whether or not a message has come; left at zero, they
  // would draw the head and hand to the origin.
  head_ = {links->CameraEye_->position(), links->CameraEye_->euler()};
  hand_ = {links->RightController_->position(), links->RightController_->euler()};
}

// Before set-up and after the game is over a message is dropped whole, so the counters in applied_
// do not hear it either.
void ClientMirror::UpdateGamePlayData(std::string_view message) {
  if (!manager().set_up() || manager().GameOver_) return;
  try {
    // ApplyRunsAndBalls throws the same exception for totals that it refuses, so a refused score
    // also ends the message: the bowling flags, the dismissals and the swing after it wait for a
    // later one.
    Apply(WireFields(message, '/'));
  } catch (const MalformedField& fault) {
    engine().log().Debug("game data cut short: {}", fault.what());
  }
}

void ClientMirror::Apply(const WireFields& message) {
  using namespace GameDataMessage;
  // The value is not used. Reading it ends a message with a damaged sequence field before anything
  // has been applied.
  message.Integer(kSequence);
  GetPositionAndrotations(message);
  CheckGameStarted(message.Flag(kStarted));
  CheckBallReadCount(message);
  SetBallPitchPosition(message.Vector(kPitchingPoint));
  SetSpeedOfBall(message);
  // An empty hit record is normal and means no stroke. A damaged one throws, and the reset and the
  // score of that message are then skipped too.
  if (!message.Raw(kBallHit).empty()) SetBallData(WireFields(message.Raw(kBallHit), '_'));
  CheckReset(message);
  SetOtherThings(WireFields(message.Raw(kScore), '_'));
  // These fields are read only to be checked: a damaged one ends the message before the swing is
  // set.
  for (int spare = kFirstSpare; spare < kSwingMagnitude; ++spare) message.Decimal(spare);
  manager().links->batsman_->magnitude_ = message.Measure(kSwingMagnitude);
}

void ClientMirror::GetPositionAndrotations(const WireFields& message) {
  using namespace GameDataMessage;
  // Each field is stored as soon as it is read, so a damaged hand field still leaves the new head
  // pose in place.
  head_.position = message.Vector(kHeadPosition);
  head_.angles = message.Vector(kHeadAngles);
  hand_.position = message.Vector(kHandPosition);
  hand_.angles = message.Vector(kHandAngles);
}

void ClientMirror::CheckGameStarted(bool started) {
  // The flag is a state and not a counter, so gameStarted_ is what keeps a match under way from
  // being started again. A cleared flag does not stop a match.
  if (started && !manager().gameStarted_) manager().StartGame();
}

void ClientMirror::CheckBallReadCount(const WireFields& message) {
  // Follow reads the field, compares it with what was heard before and moves the counter on, all
  // in one call. Nothing below runs for a repeated message.
  if (!applied_.BallReadyCount_.Follow(message, GameDataMessage::kBallsReadied)) return;
  links->dot_ball_view->FinishDotBallReplay();
  manager().ReadyButton(0);
}

void ClientMirror::SetBallPitchPosition(Vec3 spot) { manager().links->markerDrag_->SetPosition(spot); }

void ClientMirror::SetSpeedOfBall(const WireFields& message) {
  manager().links->bowler_->SpeedOfBall_ = message.Measure(GameDataMessage::kSpeedFactor);
  manager().links->setDataUI_->links->BallSpeed_->text = message.PlainText(GameDataMessage::kSpeedText);
}

// The contact is used up once its counter has been read: if the rest of the record is damaged, the stroke is lost
// rather than played late from a message that has moved on.
void ClientMirror::SetBallData(const WireFields& hit) {
  using namespace BallHitRecord;
  if (!applied_.BallsPlayedCounter_.Follow(hit, kBallsPlayed)) return;
  const Vec3 contact = hit.Measures(kContactPoint);
  // The direction is checked but not used. All the fields are read before the ball is made, so a
  // damaged record makes none.
  hit.Measures(kForceDirection);
  const Vec3 bat_angles = hit.Measures(kBatAngles);
  manager().links->batsman_->CreateMyNewBall(contact, bat_angles, hit.Measure(kForce));
}

void ClientMirror::CheckReset(const WireFields& message) {
  if (!applied_.ResetCounter_.Follow(message, GameDataMessage::kResets)) return;
  manager().ResetFunc();
  manager().links->bowler_->ResetFunc();
}

void ClientMirror::SetOtherThings(const WireFields& score) {
  using namespace ScoreRecord;
  // The target is taken from the first score record in which it can be read. The flag is set after
  // the read, so a damaged field leaves it to be tried again with the next record.
  if (!setTargetOnce_) {
    manager().bestScore_ = score.Counter(kTarget);
    setTargetOnce_ = true;
  }
  ApplyRunsAndBalls(score);
  manager().WrongOne_ = score.Flag(kWrongOne);
  manager().Flipper_ = score.Flag(kFlipper);
  manager().links->bowler_->Inswing_ = score.Flag(kInswing);
  manager().SpinBallThreshold_ = score.Measure(kSpin);
  ApplyDismissalsAndOver(score);
}

// The runs, wickets and balls of one message, which take effect together or not at all.
struct ClientMirror::RunsAndBalls {
  // All ten fields are read before a counter or the innings is touched, so a damaged one throws
  // while everything still stands as it was.
  explicit RunsAndBalls(const WireFields& score)
      : runs(score.Counter(ScoreRecord::kRuns)),
        wickets(score.Counter(ScoreRecord::kWicketsFallen)),
        fours(score.Counter(ScoreRecord::kFours)),
        sixes(score.Counter(ScoreRecord::kSixes)),
        balls(score.Counter(ScoreRecord::kBalls)),
        overs(score.Counter(ScoreRecord::kOvers)),
        dots(score.Counter(ScoreRecord::kDotBalls)),
        singles(score.Counter(ScoreRecord::kSingles)),
        twos(score.Counter(ScoreRecord::kTwos)),
        threes(score.Counter(ScoreRecord::kThrees)) {}

  int runs, wickets, fours, sixes, balls, overs, dots, singles, twos, threes;
};

void ClientMirror::ApplyRunsAndBalls(const WireFields& score) {
  const RunsAndBalls heard(score);
  if (!AdmitsRunsAndBalls(score, heard))
    throw MalformedField("the score record jumps further than the stream has kept");
  TakeRunsAndBalls(score, heard);
}

// Each counter hears its value before any is refused, so that one the next message keeps is taken there.
bool ClientMirror::AdmitsRunsAndBalls(const WireFields& score, const RunsAndBalls& heard) {
  const GameManagerHTC& innings = manager();
  bool admitted = true;
  const auto judge = [&admitted](StreamedCounter& counter, int received, int most = INT_MAX) {
    // The call stands to the left of && so that it is made even when an earlier counter has
    // refused; the other way round, the counters after a refusal would not hear their values.
    admitted = counter.Admits(received, most) && admitted;
  };
  judge(applied_.CountScore_, heard.runs);
  judge(applied_.TotalWcketsFall_, heard.wickets, GameManagerHTC::kWickets);
  judge(applied_.CountFours_, heard.fours);
  judge(applied_.CountSixes_, heard.sixes);
  // Overs also bound the balls in the check below. With TotalOvers_ at 5, an overs count of 4
  // allows up to kBallsInOver balls, and a count of 5 allows only 0.
  judge(applied_.CountOvers_, heard.overs, innings.TotalOvers_);
  // Of this over, so it goes down when an over ends; once the last over is complete there are none.
  admitted = admitted && heard.balls <= (heard.overs < innings.TotalOvers_ ? GameManagerHTC::kBallsInOver : 0);
  judge(applied_.CountDotsBalls_, heard.dots);
  judge(applied_.CountSingles_, heard.singles);
  judge(applied_.CountDoubles_, heard.twos);
  judge(applied_.CountTriples, heard.threes);
  // A wide is a run: the wides counter is heard only when the runs have grown.
  if (heard.runs > applied_.CountScore_.value()) {
    // A damaged wides field throws here, still before a counter has been taken.
    judge(applied_.WideBallCounter_, score.Counter(ScoreRecord::kWides));
  }
  return admitted;
}

void ClientMirror::TakeRunsAndBalls(const WireFields& score, const RunsAndBalls& heard) {
  GameManagerHTC& innings = manager();
  // The wides counter was judged only if the runs had grown. The && takes it under the same
  // condition, which keeps the two steps matched.
  if (applied_.CountScore_.Take() && applied_.WideBallCounter_.Take()) CallWide(score.Raw(ScoreRecord::kWideSide));
  // The totals are copied and not added up, so a lost message does not leave them behind the
  // client's.
  innings.CountScore_ = heard.runs;
  // Before the wicket, which moves the strip on to this ball: the message that first counted it may have been lost.
  innings.CountBalls_ = heard.balls;
  if (applied_.TotalWcketsFall_.Take()) {
    LoseWicket();
  } else {
    innings.TotalWcketsFall_ = heard.wickets;
  }
  if (applied_.CountFours_.Take()) ScoreBoundary(UmpireDecision::Four);
  if (applied_.CountSixes_.Take()) ScoreBoundary(UmpireDecision::Six);
  // Taken only to move the counter on. What happens at the end of an over hangs on
  // OverChangedCounter_ in ApplyDismissalsAndOver.
  applied_.CountOvers_.Take();
  innings.CountOvers_ = heard.overs;
  if (applied_.CountDotsBalls_.Take()) links->dot_ball_view->Show();
  if (applied_.CountSingles_.Take()) ScoreRuns(1);
  if (applied_.CountDoubles_.Take()) ScoreRuns(2);
  if (applied_.CountTriples.Take()) ScoreRuns(3);
}

// Runs after the totals are in place, so the bowler and the fielder react to an innings that
// already counts this ball. Unlike the runs, each counter here is judged and taken by itself: a
// damaged field stops those after it but not those before. The change of over comes last.
void ClientMirror::ApplyDismissalsAndOver(const WireFields& score) {
  using namespace ScoreRecord;
  const GameManagerHTC::Links& match = *manager().links;
  const auto grows = [&score](StreamedCounter& counter, Value value, int most) {
    return counter.Follow(score, value, most);
  };
  if (grows(applied_.WicketOutBatsmen_, kBowled, GameManagerHTC::kWickets)) match.bowler_->WicketOutFunction();
  if (grows(applied_.BowlerCatchOutCount_, kBowlerCatches, GameManagerHTC::kWickets)) {
    match.setDataUI_->TurnOnDesiredCamera(SetDataOnUI::kPlayView);
    match.bowler_->OutFunc();
  }
  if (grows(applied_.FielderCatchCount, kFielderCatches, GameManagerHTC::kWickets)) {
    match.setDataUI_->TurnOnDesiredCamera(SetDataOnUI::kPlayView);
    match.FieldManager_->links->AllFielders_.at(kCatchingFielder)->CatchOut();
  }
  if (grows(applied_.OverChangedCounter_, kOversChanged, manager().TotalOvers_)) manager().OverChangedFunc();
}

void ClientMirror::CallWide(std::string_view side) {
  const GameManagerHTC::Links& match = *manager().links;
  // A wide is not one of the over's balls, so it is taken back from the bowler's count, which does
  // not go below zero.
  if (match.stats_->CountBalls_ > 0) --match.stats_->CountBalls_;
  match.batsman_->WideBallRemote(side);
  match.batsman_->WideBall_ = true;
  match.setDataUI_->SignalFunction(SetDataOnUI::kWideSignal);
  match.strip->ManageExtraBall(match.stats_->ballIndex, "Wd");
  // Only the wide's own run. If the same message counts a four as well, ScoreBoundary charges
  // another 4, which makes 5.
  manager().ChargeBowler(1);
}

void ClientMirror::LoseWicket() {
  manager().links->setDataUI_->WicketFall();
  // Written after WicketFall, so that the client's count is the one that stands, and before the
  // umpire is told.
  manager().TotalWcketsFall_ = applied_.TotalWcketsFall_.value();
  UmpireScriptVR_& umpire = *manager().links->umpire_;
  umpire.RecieveMessagesForDecision(UmpireDecision::Out);
  // His finger goes up while the camera is on him.
  umpire.links->anim_->Fire("Out");
}

void ClientMirror::ScoreBoundary(UmpireDecision boundary) {
  const bool four = boundary == UmpireDecision::Four;
  manager().links->setDataUI_->BoundaryFunction(boundary);
  DrawLineRenderer(four ? kFourLine : kSixLine);
  manager().ChargeBowler(four ? 4 : 6);
}

// Takes 1 to 3 only, as runs - 1 is used unchecked as an index: 2 runs pick the Double commentary
// and the colour at place 1.
void ClientMirror::ScoreRuns(int runs) {
  constexpr RunCommentaryKind kKinds[] = {RunCommentaryKind::Single, RunCommentaryKind::Double,
                                          RunCommentaryKind::Triple};
  manager().links->commentary_->RunTaken(kKinds[runs - 1], manager().BallPickedFromDistance_);
  DrawLineRenderer(runs - 1);
  manager().ChargeBowler(runs);
  ShowScoreView(runs);
}

// A ball that nobody has picked up yet is drawn to where it has got.
void ClientMirror::DrawLineRenderer(int line_type) {
  const Object* ball = scene().FindWithTag("Ball");
  // A zero BallEndPos means that no end has been recorded. The place found is kept there, so
  // further calls use the same end until it is zero again.
  if (ball && manager().BallEndPos == Vec3(0)) manager().BallEndPos = ball->position();
  // Each scoring stroke adds its own child, so the lines gather into the wagon wheel instead of
  // replacing one another.
  auto& line = links->ParentOfWeagonWheelRend_->CreateChild("WeagonWheelLineRend_(Clone)").Add<LineRenderer>();
  line.points = {manager().links->resetPoint->position(), manager().BallEndPos};
  line.color = kLineRendererColors[line_type];
  line.width = kWagonWheelLineWidth;
}

void ClientMirror::ShowScoreView(int runs) {
  const GameManagerHTC::Links& match = *manager().links;
  match.setDataUI_->TurnOnDesiredCamera(SetDataOnUI::kWagonWheelView);
  links->runs_text->text = fmt::format("{} {}", runs, runs == 1 ? "RUN" : "RUNS");
  manager().MarkBall({.label = std::to_string(runs)});
}

// One call covers one frame's share of the way, so the movement depends on being called frame
// after frame.
void ClientMirror::CopyPisitions() {
  LerpPosition(*links->RightController_, hand_);
  LerpPosition(*links->CameraEye_, head_);
}

void ClientMirror::LerpPosition(Object& object, const Stance& target) const {
  // At 70 frames a second the share is 14 / 70 = 0.2 of what remains: a gap of 1 shrinks to 0.8,
  // then to 0.64.
  object.SetPosition(Lerp(object.position(), target.position, frame_time() * LerpPosSpeed));
  Vec3 angles = object.euler();
  for (int axis = 0; axis < 3; ++axis) {
    // Angles go axis by axis through LerpAngle and not Lerp because they wrap at a full turn: 350
    // and 10 degrees are 20 apart, not 340.
    angles[axis] = LerpAngle(angles[axis], target.angles[axis], frame_time() * LerpRotSpeed);
  }
  object.SetEuler(angles);
}

}  // namespace wickora
