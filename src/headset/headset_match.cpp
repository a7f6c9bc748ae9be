/*
 * Runs the innings from set-up to result. Each ball goes from GetReady through IntroduceBall to
 * RunForBowling, and ResetFunc clears up after it. OverChangedFunc closes an over by changing the
 * bowler and starting ActiveScoreCard, which shows the over's card or, after the last over, the
 * result. Running out of overs and losing all wickets both lead to GameOverAfterSomeTime, then to
 * LeaveMatch. Several steps can be asked for more than once, so flags such as OutOnlyOnce_,
 * OverCompleteCmntry_ and GameOver_ let only the first request through.
 */
#include "headset/headset_match.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "bowling/ball_aids.h"
#include "core/settings_keys.h"
#include "core/teams.h"
#include "headset/dot_ball_view.h"
#include "headset/headset_batsman.h"
#include "headset/headset_bowler.h"
#include "headset/headset_field.h"
#include "headset/headset_keeper.h"
#include "headset/headset_umpire.h"
#include "headset/match_displays.h"
#include "headset/screen_effects.h"
#include "headset/server_link.h"
#include "match/match_settings.h"
#include "match/opponent_bowlers.h"
#include "platform/animation/animator.h"
#include "platform/render/ribbons.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "presentation/headset_commentary.h"
#include "presentation/match_sounds.h"

namespace wickora {
namespace {

// These delays run on timers, so the match state can change before they end; the steps they lead
// to check it again where that matters.
constexpr float kSecondsFromReadyToRunUp = 0.3f;
constexpr float kSecondsFromWicketToSignal = 5;
constexpr float kSecondsFromLastOverToResult = 3;
constexpr float kSecondsFromAllOutToResult = 3.5f;
constexpr float kSecondsOfResult = 22;
constexpr float kSecondsBeforeMilestone = 0.3f;

// How the bat lies in the hand, by the stored controller: "BAT 1", "CONTROLLER", "BAT 2".
constexpr Vec3 kBatPositions[] = {{0, 0.02f, 0}, {0, 0.12f, 0}, {0, 0.22f, 0}};
// Needs an entry for each one in kBatPositions, because HoldBat checks its index against that
// array alone.
constexpr Vec3 kBatRotations[] = {{0, 0, 0}, {0, 0, 0}, {0, 180, 0}};

}  // namespace

// From 18 runs the batsman wins whatever the wickets, and below 12 the bowler does. Between 15 and
// 17 the batsman still wins with up to two wickets lost. Between 12 and 14 wickets decide: 13 runs
// for one wicket is his, for three the bowler's, and for two there is no answer.
std::optional<bool> BatsmanWonOver(int runs, int wickets) {
  if (runs >= 18) return true;
  if (runs >= 15) return wickets <= 2;
  if (runs < 12) return false;
  return wickets == 2 ? std::nullopt : std::optional(wickets < 2);
}

void GameManagerHTC::OnStart() {
  const auto& stored = engine().Shared<StoredSettings>();
  difficulty_ = DifficultyOfWord(stored.GetText(keys::kDifficulty));
  TotalOvers_ = stored.GetInt(keys::kTotalOvers);
  ResetHeadSetView();
  GetOpponentTeamBowlers();
  CheckBattingHand(stored.GetInt(keys::kBattingHand));
  HoldBat(stored.GetInt(keys::kHeadsetControl));
  links->commentary_->StartCommentary();
  // Set last, so that set_up() turns true only when the bowler, the field and the bat are in
  // place.
  set_up_ = true;
}

void GameManagerHTC::TakeGuard(Object& rig) const {
  const Vec3 crease = links->resetPoint->position();
  // Only x and z come from the crease; the rig keeps its own height.
  rig.SetEuler({0, 180, 0}).SetPosition({crease.x, rig.position().y, crease.z});
}

void GameManagerHTC::HoldBat(int controller) {
  // An unknown stored value leaves the bat as it lies.
  if (controller < 0 || controller >= std::ssize(kBatPositions)) return;
  links->BAT_->SetLocalPosition(kBatPositions[controller]).SetLocalEuler(kBatRotations[controller]);
}

void GameManagerHTC::ClearOpponentTeamData() { links->opponentTeamData_->OpponentTeamData_.clear(); }

void GameManagerHTC::GetOpponentTeamBowlers() {
  const HeadsetPlayerList& bowlers = links->opponentTeamData_->OpponentTeamData_;
  const auto opener = std::ranges::find_if(
      bowlers, [](const auto& player) { return player->Type_ == role::kBowler && player->ID_ == kOpeningBowler; });
  if (opener == bowlers.end()) return ChangeBowlerAfterOver();
  GiveBallTo(static_cast<int>(opener - bowlers.begin()));
  // Replaces the opener's place that GiveBallTo has just stored, so the next change searches from
  // the last but one: with 11 players PrevIndex_ is 10 and the search starts at 9.
  PrevIndex_ = static_cast<int>(bowlers.size()) - 1;
}

// The bowlers take their turns from the end of the list.
void GameManagerHTC::ChangeBowlerAfterOver() {
  const HeadsetPlayerList& bowlers = links->opponentTeamData_->OpponentTeamData_;
  // The search runs downwards from just below PrevIndex_, or from the end of the list when that is
  // 0: with 11 players, 8 starts it at 7 and 0 starts it at 10. A list without bowlers changes
  // nothing and leaves CurrenBowlerData_ null.
  const int before = PrevIndex_ > 0 ? PrevIndex_ : static_cast<int>(bowlers.size());
  for (int position = before - 1; position >= 0; --position) {
    if (bowlers.at(position)->Type_ == role::kBowler) return GiveBallTo(position);
  }
}

void GameManagerHTC::GiveBallTo(int list_position) {
  PrevIndex_ = list_position;
  // Shares the list's own entry, so runs and wickets counted through it show there too, and it
  // outlives the clearing of the list.
  CurrenBowlerData_ = links->opponentTeamData_->OpponentTeamData_[list_position];
  links->bowler_->BowlingTypeSelctionButton(CurrenBowlerData_->BowlingStyle_);
}

void GameManagerHTC::CheckBattingHand(int stored_hand) {
  // Zero is the left hand and any other value the right.
  BatsmanHand_ = stored_hand != 0 ? BattingHand::Right : BattingHand::Left;
  if (BatsmanHand_ == BattingHand::Left) MirrorFieldForLeftHander();
  ChangeKeeperPosition();
}

// Works from where things stand now, so a second call would undo the first; it must run once a
// match.
void GameManagerHTC::MirrorFieldForLeftHander() {
  for (const auto& fielder : links->FieldManager_->links->AllFielders_) {
    const Vec3 place = fielder->object().position();
    // InitialPos_ moves along with the fielder so that the two agree: a man at x -3 gets 3 for
    // both, and a height of 0.
    fielder->InitialPos_ = {-place.x, 0, place.z};
    fielder->object().SetPosition(fielder->InitialPos_);
  }
  for (const Ref<Object>& gap : links->GapsCollider_) {
    // Yaw changes sign with x, so a gap at x 4 turned by 30 goes to x -4 turned by -30. Pitch and
    // roll become 0.
    gap->SetPosition(gap->position() * Vec3(-1, 1, 1)).SetEuler({0, -gap->euler().y, 0});
  }
}

void GameManagerHTC::ChangeKeeperPosition() {
  WicketKeeperScript_& keeper = *links->KeeperScript_;
  const float left_hander_x = keeper.KeeperUp_ ? 1.0f : 1.3f;
  keeper.StandingPos_ = {BatsmanHand_ == BattingHand::Right ? -0.6f : left_hander_x, keeper.object().local_position().y,
                         keeper.KeeperUp_ ? 9.5f : 16};
  keeper.StandingRotation_ = FromYaw(180);
  keeper.object().SetLocalPosition(keeper.StandingPos_).SetLocalRotation(keeper.StandingRotation_);
}

void GameManagerHTC::StartGame() {
  gameStarted_ = true;
  links->play_game->SetActive(false);
  ShowPanel(kPlayPanel);
}

void GameManagerHTC::ShowPanel(Panel panel) {
  for (int i = 0; const Ref<Object>& each : links->GamePlayPanels_) each->SetActive(i++ == panel);
}

Routine GameManagerHTC::GetReady(float seconds) {
  if (!allOut) CancelViewTimers();
  co_await Seconds{seconds};
  // Checked after the wait, because the last wicket or the result may have come during it.
  if (allOut || GameOver_) co_return;
  BallEndPos = Vec3(0);
  OverCompleteCmntry_ = false;
  links->OverChangedScene->SetActive(false);
  links->GameScene_->SetActive(true);
  links->trail_follower->Reset();
  links->ballTrailRenderer_->Clear();
  IntroduceBall();
  After(kSecondsFromReadyToRunUp, [this] { RunForBowling(); });
}

void GameManagerHTC::IntroduceBall() {
  CommentryForHTC_& commentary = *links->commentary_;
  commentary.FallSilent();
  commentary.BowlerStartFromRunningMark();
  // The order of the cases matters. The over's last ball, with CountBalls_ at 5, comes first and
  // leaves PrevBallStatus_ unspoken, so it can still be reviewed before a later ball.
  if (CountBalls_ == kBallsInOver - 1) {
    commentary.LastBall();
  } else if (CountBalls_ == 0 && CountOvers_ == 0) {
    commentary.BowlerStartFisrForBall();
  } else if (PrevBallStatus_ != PrevBallStatus::None) {
    commentary.PrevBallReview(PrevBallStatus_ == PrevBallStatus::Out ? PressureOn::Batsman : PressureOn::Bowler);
    PrevBallStatus_ = PrevBallStatus::None;
  } else {
    commentary.BowlerStartForBall();
  }
}

void GameManagerHTC::GetWrongOne() {
  if (difficulty_ == Difficulty::Easy) return;
  // The flags are only ever added to, so a wrong one or flipper already asked for by the client is
  // kept.
  WrongOne_ |= random().Int(0, 2) != 0;
  Flipper_ |= random().Int(0, 3) == 2;
}

void GameManagerHTC::StartMarkerDrag() { links->bowler_->HideMarker(); }

void GameManagerHTC::RunForBowling() {
  // Overs are checked here and not in GetReady, so a ball readied after the last over turns into
  // the result.
  if (!overs_left()) return GameOverAfterSomeTime();
  links->bowler_->StartRunUp();
  links->KeeperScript_->BeReady();
  BallTouchedPosition_ = Vec3(0);
}

void GameManagerHTC::ResetFunc() {
  if (Object* ball = scene().FindWithTag("Ball")) ball->Destroy();
  links->FieldManager_->Reset();
  links->KeeperScript_->ResetFucn();
  links->batsman_->ResetFunction();
  StartMarkerDrag();
  // PrevBallStatus_ is not cleared with these, because IntroduceBall still has to speak about the
  // ball just ended.
  BallWasLeftSide_ = WicketHit_ = OutOnlyOnce_ = false;
  BallPickedFromDistance_ = 0;
}

void GameManagerHTC::PlayerGotOut(DismissalKind kind) {
  // Later reports of a dismissal on the same ball are dropped until ResetFunc clears the flag.
  if (std::exchange(OutOnlyOnce_, true)) return;
  WicketHit_ |= kind == DismissalKind::BowledOut;
  // These two kinds get no commentary from here, and whatever is already queued is left to play.
  if (kind != DismissalKind::RunOut && kind != DismissalKind::WicketOut) {
    links->commentary_->audioQueue.clear();
    links->commentary_->OutCommentryPlay(CommentaryKindOf(kind), TotalWcketsFall_ != 0);
  }
  PrevBallStatus_ = PrevBallStatus::Out;
  links->FieldManager_->StopAllFielders();
  links->bowler_->CelebrateWicket();
  links->FieldManager_->FielderCelebration();
  links->KeeperScript_->links->anim_->Fire("Celebrate");
  if (CurrenBowlerData_) CurrenBowlerData_->CountWicketsofCurrentBowler(1);
  After(kSecondsFromWicketToSignal, [this] { CallUmpireForStats(); });
}

void GameManagerHTC::CallUmpireForStats() { links->umpire_->links->anim_->Fire("Out"); }

void GameManagerHTC::ChargeBowler(int runs) {
  if (CurrenBowlerData_) CurrenBowlerData_->CountScoreOfCurrentBowler(runs);
}

void GameManagerHTC::MarkBall(BallStrip::Mark mark) {
  // The mark goes to the old index, and the index then moves to CountBalls_: at index 2 with three
  // balls counted, entry 2 is marked and 3 comes next.
  links->strip->SetMark(std::exchange(links->stats_->ballIndex, CountBalls_), std::move(mark));
}

void GameManagerHTC::SoundManagement(SoundCue cue) { links->sounds->Play(cue); }

void GameManagerHTC::PlayOverCompleteCommentary() {
  // The flag is touched only once the over is complete, and GetReady clears it again. After the
  // last over it is set but no review is spoken.
  if (CountBalls_ >= kBallsInOver && !std::exchange(OverCompleteCmntry_, true) && overs_left()) OverChanged();
}

void GameManagerHTC::OverChanged() {
  // Each exchange returns the total at the previous review and stores the present one: 47 now
  // against 33 then makes 14 runs. Called twice in an over, it would review an over of nothing.
  const int runs = CountScore_ - std::exchange(TotalScoreBeforeThisOver_, CountScore_);
  const int wickets = TotalWcketsFall_ - std::exchange(TotalWicketsBeforeThisOver_, TotalWcketsFall_);
  if (const auto batsman_won = BatsmanWonOver(runs, wickets)) links->commentary_->OverReview(*batsman_won);
}

void GameManagerHTC::OverChangedFunc() {
  if (CurrenBowlerData_) {
    CurrenBowlerData_->CountOversofCurrentBowler(1);
    CurrenBowlerData_->ballsBowledByBowler = 0;
  }
  // The bowler changes before the card comes up, since ActiveScoreCard places the keeper afresh
  // for the next over.
  if (overs_left() && !allOut) ChangeBowlerAfterOver();
  CancelViewTimers();
  Run(ActiveScoreCard());
}

Routine GameManagerHTC::ActiveScoreCard() {
  co_await NextFrame{};
  if (!overs_left()) {
    co_await Seconds{kSecondsFromLastOverToResult};
    GameOverAfterSomeTime();
  } else if (!allOut) {
    // When all are out neither branch runs, because AllOut has its own timer for the result.
    links->stats_->ballIndex = 0;
    links->strip->ResetBallData();
    ChangeKeeperPosition();
    links->GameScene_->SetActive(false);
    links->OverChangedScene->SetActive(true);
    links->setDataUI_->TurnOffCameras();
  }
}

void GameManagerHTC::CancelViewTimers() {
  links->setDataUI_->CancelViewTimers();
  links->dot_ball_view->CancelViewTimers();
}

void GameManagerHTC::OnFrame() {
  CheerEveryFifty();
  AnnounceMilestones();
}

// A score that leaps clean over the first few runs of a fifty goes without its cheer.
void GameManagerHTC::CheerEveryFifty() {
  // Without the lower limit a score of 0 to 5 would count as just past a fifty. The upper one ends
  // the cheers with the window from 300 to 305.
  if (CountScore_ < 50 || CountScore_ > 305) return;
  const bool just_past_fifty = CountScore_ % 50 <= 5;
  if (just_past_fifty && !Fifty_) SoundManagement(SoundCue::Applause);
  // Stays true through the window, so going from 49 to 53 cheers once and 54 does not; it falls
  // back at 56, ready for the next fifty.
  Fifty_ = just_past_fifty;
}

void GameManagerHTC::AnnounceMilestones() {
  const auto announce = [this](bool& announced, Milestone milestone) {
    // Marked at once and not when the timer ends, or each frame of the delay would queue the line
    // again.
    announced = true;
    After(kSecondsBeforeMilestone, [this, milestone] { links->commentary_->FiftyAndHundered(milestone); });
  };
  if (ScorePlayer1_ >= 50 && !Player_50) {
    announce(Player_50, Milestone::PlayerFifty);
  } else if (CountScore_ >= 100 && !Player_100) {
    announce(Player_100, Milestone::PlayerHundered);
  }
}

void GameManagerHTC::AllOut() {
  // Takes effect immediately, so a ball waiting in GetReady is dropped during the delay before the
  // result.
  allOut = true;
  After(kSecondsFromAllOutToResult, [this] { GameOverAfterSomeTime(); });
}

void GameManagerHTC::GameOverAfterSomeTime() {
  if (std::exchange(GameOver_, true)) return;
  CancelViewTimers();
  links->stats_->links->BelowMessageText_->text = ResultText();
  // Hidden first, so that a board already up for a pause is filled in afresh.
  links->GamePlayPanels_[kCardPanel]->SetActive(false);
  ShowPanel(kCardPanel);
  // Counts whole overs only, and gives 0 before the first is complete to avoid dividing by zero:
  // 47 runs after 4 overs is 11.75, spoken as 12.
  const float run_rate = CountOvers_ > 0 ? std::nearbyint(static_cast<float>(CountScore_) / CountOvers_) : 0;
  links->commentary_->GameEnd(allOut, run_rate);

  for (Object* hidden : {&*links->GameScene_, &*links->OverChangedScene, &*links->play_game}) hidden->SetActive(false);
  links->EndingScene_->SetActive(true);
  links->setDataUI_->TurnOnDesiredCamera(SetDataOnUI::kResultView);
  After(kSecondsOfResult, [this] { FinishGameEndAnimation(); });
}

void GameManagerHTC::FinishGameEndAnimation() {
  links->EndingScene_->SetActive(false);
  LoadSceneAfterTime(0);
}

std::string GameManagerHTC::ResultText() const {
  const auto name_of = [this](const char* key) {
    return TeamAt(engine().Shared<StoredSettings>().GetInt(key)).full_name;
  };
  // Level scores are a tie, so winning takes more than bestScore_. Against 120, a score of 112
  // loses by 8 runs, and 121 with three wickets down wins by 7 wickets.
  if (CountScore_ == bestScore_) return "MATCH TIED!!";
  if (CountScore_ > bestScore_) return fmt::format("{} Won by {} Wickets", name_of(keys::kMyTeam), wickets_in_hand());
  return fmt::format("{} Won by {} Runs", name_of(keys::kOpponentTeam), bestScore_ - CountScore_);
}

Routine GameManagerHTC::LeaveMatch(float seconds) {
  co_await Seconds{seconds};
  UdpReceiverServer& receiver = *links->reciever_;
  // Escape in the result's last frame, or a "Disconnect" in this one, must not count the game again.
  if (!std::exchange(receiver.sender_->GoToGamePlay_, false)) co_return;
  links->commentary_->FallSilent();
  ++receiver.gameEndCount;
  ClearOpponentTeamData();
  receiver.ReloadThisSceneAgain();
}

}  // namespace wickora
