/*
 * Shows the match whose state the GameManagerHTC holds. The score bar is rewritten from it on
 * every frame, while the statistics board and the card at an over's end fill themselves when they
 * are enabled. Wickets and boundaries cut to the signal camera and start a timer that brings the
 * play view back. A boundary also raises the player's score and the counts of fours and sixes,
 * which the statistics board reads when it next comes up.
 */
#include "headset/match_displays.h"

#include <fmt/format.h>

#include "fielding/crowd.h"
#include "headset/headset_ball.h"
#include "headset/headset_batsman.h"
#include "headset/headset_field.h"
#include "headset/headset_match.h"
#include "headset/headset_umpire.h"
#include "match/opponent_bowlers.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "presentation/headset_commentary.h"

namespace wickora {
namespace {

// A second longer than the text stays, so the text is gone before the view cuts back to the play.
constexpr float kSignalViewSeconds = 4;
constexpr float kSignalTextSeconds = 3;

struct BoundaryShow {
  int runs;
  float delay;  // Seconds before the signal.
  SetDataOnUI::Signal signal;
  Color ink;
  SoundCue cue;
  float ball_lingers;  // Seconds after the signal.
};
constexpr BoundaryShow kFourShow{4, 0.2f, SetDataOnUI::kFourSignal, {1, 0.92f, 0.016f, 1}, SoundCue::Four, 2};
constexpr BoundaryShow kSixShow{6, 0.5f, SetDataOnUI::kSixSignal, {0, 1, 0, 1}, SoundCue::Roar, 0.8f};

}  // namespace

void SetDataOnUI::TurnOnDesiredCamera(int view) {
  for (int i = 0; i < kViewCount; ++i) links->Cameras_[i]->SetActive(i == view);
}

void SetDataOnUI::TurnOffCameras() {
  for (const Ref<Object>& camera : links->Cameras_) camera->SetActive(false);
}

// The timer's id is kept so that CancelViewTimers can stop the cut back to the play. Several
// timers may be waiting at once, one for each signal.
void SetDataOnUI::SignalFunction(Signal signal) {
  TurnOnDesiredCamera(kSignalView);
  view_timers_.push_back(After(kSignalViewSeconds, [this] { ResetMainCamera(); }));
  const Object& place = *links->SignalTextPoint;
  scene().Spawn(links->signals_[signal], place.position(), place.rotation()).DestroyAfter(kSignalTextSeconds);
}

void SetDataOnUI::CancelViewTimers() {
  // The exchange empties the list before the loop runs, so no id is cancelled twice.
  for (const TaskId timer : std::exchange(view_timers_, {})) Cancel(timer);
}

void SetDataOnUI::WicketFall() {
  engine().Shared<CrowdMood>().CrowdWaiving_ = true;
  links->manager_->MarkBall({.label = "W", .ink = {1, 0, 0, 1}});
  SignalFunction(kWicketSignal);
}

// Any value but Four is presented as a six. A six waits 0.5 seconds, then adds 6 to the score, and
// its ball is destroyed 0.8 seconds after that.
Routine SetDataOnUI::PresentBoundary(UmpireDecision boundary) {
  const bool four = boundary == UmpireDecision::Four;
  const BoundaryShow& show = four ? kFourShow : kSixShow;
  co_await Seconds{show.delay};

  GameManagerHTC& manager = *links->manager_;
  const GameManagerHTC::Links& match = *manager.links;
  // The counts and the score come before the check below: a boundary still counts when the card or
  // the result keeps its mark and signal away.
  ++(four ? match.stats_->CountFours_ : match.stats_->CountSixes_);
  manager.ScorePlayer1_ += show.runs;
  manager.PrevBallStatus_ = four ? PrevBallStatus::Four : PrevBallStatus::Six;
  // The over's card or the result may have come up meanwhile.
  if (!match.OverChangedScene->showing() && !manager.GameOver_) {
    manager.MarkBall({std::to_string(show.runs), show.ink, BallStrip::Image::Boundary});
    SignalFunction(show.signal);
  }

  if (BallScript_* ball = HeadsetBallInPlay(scene())) {
    ball->GotBoundry_ = true;
    ball->object().DestroyAfter(show.ball_lingers);
  }
  engine().Shared<CrowdMood>().CrowdWaiving_ = true;
  match.FieldManager_->StopAllFielders();
  match.umpire_->links->anim_->Fire(Word(boundary));
  manager.SoundManagement(show.cue);
  if (four && match.batsman_->WideBall_) {
    match.commentary_->FourOnWideBall();
  } else {
    match.commentary_->PlayAudioForBoundary(boundary);
  }
}

void SetDataOnUI::OnFrame() {
  const GameManagerHTC& manager = *links->manager_;
  // With six balls to an over, a match of 5 overs that stands at 2.3 has (5 - 2) * 6 - 3 = 15
  // balls left. Widening the first operand makes the whole sum run in 64 bits.
  const std::int64_t remaining_balls =
      (std::int64_t{manager.TotalOvers_} - manager.CountOvers_) * GameManagerHTC::kBallsInOver - manager.CountBalls_;
  links->HighScoreText_->text = fmt::format("Target {} Runs in {} Balls, {} Wickets", manager.bestScore_,
                                            remaining_balls, manager.wickets_in_hand());
  links->TotalScore_->text = fmt::format("{}-{}", manager.CountScore_, manager.TotalWcketsFall_);
  links->TotalOversText->text = fmt::format("{}.{} OVERS", manager.CountOvers_, manager.CountBalls_);

  const PlayerData_* bowler = manager.CurrenBowlerData_.get();
  if (!bowler) return;
  links->BowlerName_->text = bowler->Name_;
  links->BowlerOversText_->text = fmt::format("{}.{}", bowler->OverBowledByBowler_, manager.CountBalls_);
  links->BowlerScoreText_->text =
      fmt::format("{}-{}", bowler->WicketsTakenByThisBowler_, bowler->RunCoceededByThisBowler_);
}

void StatsScript::OnEnable() {
  const GameManagerHTC& manager = *links->manager_;
  // No ball faced gives 0 in place of a division by zero; 40 runs in 30 balls give 133.3333.
  const float strike_rate = CountBalls_ > 0 ? 100.0f * manager.CountScore_ / CountBalls_ : 0;
  links->ScoreText_->text = fmt::format("{} Runs in {} Balls", manager.CountScore_, CountBalls_);
  links->WicketsinHandText->text = fmt::format("({} Wickets in Hand)", manager.wickets_in_hand());
  links->BoundariesText->text = fmt::format("Fours ({}) | Six ({}) SR. {:.7g}", CountFours_, CountSixes_, strike_rate);
  FillBowlersTable();
}

// Bowlers for whom the table has no row are left out.
void StatsScript::FillBowlersTable() {
  auto row = links->opponentBowlersData_.begin();
  for (const auto& bowler : links->manager_->links->opponentTeamData_->OpponentTeamData_) {
    const float overs = bowler->OverBowledByBowler_ + bowler->ballsBowledByBowler / GameManagerHTC::kBallsInOver;
    // The row moves on only after a bowler has been shown, so the table has no gaps. Passing over
    // those without overs also keeps the divisor of the run rate above zero.
    if (bowler->Type_ != role::kBowler || overs <= 0 || row == links->opponentBowlersData_.end()) continue;
    row->row->Show();
    row->BowlerName_->text = bowler->Name_;
    row->RunsConceded_->text = std::to_string(bowler->RunCoceededByThisBowler_);
    row->Wickets_->text = std::to_string(bowler->WicketsTakenByThisBowler_);
    row->Overs_->text = fmt::format("{}.{}", bowler->OverBowledByBowler_, bowler->ballsBowledByBowler);
    row->RR->text = fmt::format("{:.1f}", bowler->RunCoceededByThisBowler_ / overs);
    ++row;
  }
}

void OverEndScoreCard::OnEnable() {
  // The data is read a moment after the card comes up, so changes made to the match within that
  // moment still appear.
  After(0.01f, [this] { DisplayData(); });
}

void OverEndScoreCard::DisplayData() {
  const GameManagerHTC& manager = *links->GameManager;
  links->txtTotalScore->text = fmt::format("{}/{}", manager.CountScore_, manager.TotalWcketsFall_);
  const PlayerData_* bowler = manager.CurrenBowlerData_.get();
  // Without a bowler the total is fresh, but the bowler's texts keep what they last showed.
  if (!bowler) return;
  links->txtBowlerName->text = bowler->Name_;
  links->txtWickets->text = std::to_string(bowler->WicketsTakenByThisBowler_);
  links->txtRunsGiven->text = std::to_string(bowler->RunCoceededByThisBowler_);
  links->txtOversBowled->text = fmt::format("{:.1f}", bowler->OverBowledByBowler_);
}

}  // namespace wickora
