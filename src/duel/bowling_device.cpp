#include "duel/bowling_device.h"

#include <algorithm>

#include "batting/runner.h"
#include "bowling/match_bowler.h"
#include "bowling/release_tables.h"
#include "core/camera_numbers.h"
#include "duel/peer_batsman.h"
#include "fielding/field_manager.h"
#include "fielding/wicket_keeper.h"
#include "match/decision_sequence.h"
#include "match/innings_rules.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/ui/widget.h"
#include "presentation/commentary.h"

namespace wickora {
namespace {

// Seconds. The run-up starts this long after its news, which leaves later news that much time to be late in.
constexpr float DelayInClientServer_ = 0.1f;
// A boundary or a wicket waits for the actors here, who may be a physics step or two behind.
constexpr float kVerdictDelay = 0.06f;
constexpr float kClockSlack = 0.005f;
constexpr float kNoticeablyLate = 0.05f;

constexpr std::size_t kLongestScript = 2048;

template <class... Kinds>
bool IsOneOf(const duel::Event& event) {
  return (std::holds_alternative<Kinds>(event) || ...);
}

}  // namespace

void BowlingDevice::ReadyForNextBall() {
  DuelInnings::ReadyForNextBall();
  asked_for_ball_ = false;
  ActiveDesiredCamera(kRunUpCamera);
}

void BowlingDevice::ChooseBowler(int id) {
  lobby().Send(duel::NextBowler{id});
  NextBtnOnBowlerSelection2(id);
}

void BowlingDevice::ReadyBtnFunc() {
  if (!AwaitsReady() || std::exchange(asked_for_ball_, true)) return;
  const MatchBowler& bowler = *links->bowler_;
  duel::Ready ready{.spot = bowler.links->Target_->position()};
  AdjustRelease(bowler.BowlerKinds_, ready.spot, bowler.links->end.ReleasePoint(bowler.BowlerKinds_), ready.speed,
                random());
  AimBall(ready);
  lobby().Send(ready);
  stage->aiming_controls->Hide();
}

void BowlingDevice::OnFrame() {
  DuelInnings::OnFrame();
  while (script_.size() < kLongestScript) {
    std::optional<duel::Play> play = lobby().Take<duel::Play>();
    if (!play) break;
    if (const auto* closed = std::get_if<duel::BallClosed>(&play->event)) {
      if (!IsBelievable(closed->figures)) continue;
      if (IsChase() && InningsIsComplete(closed->figures, total_overs(), TargetScore())) lobby().MatchDecided();
    }
    script_.push_back(std::move(*play));
  }
}

bool BowlingDevice::IsBelievable(const InningsFigures& told) const {
  const auto names_a_bowler = [this](const BattingFigures& line) {
    const auto is_named = [&line](const PlayerPtr& player) { return player->Name_ == line.dismissed_by; };
    return !line.out() || line.dismissed_by == kRunOut || std::ranges::any_of(bowling_side().players, is_named);
  };
  return told.IsPossible(total_overs()) && told.bowler == figures().bowler &&
         std::ranges::all_of(told.batting, names_a_bowler);
}

void BowlingDevice::OnLateFrame() {
  while (!script_.empty() && IsDue(script_.front())) {
    const duel::Play play = std::move(script_.front());
    script_.pop_front();
    if (!BelongsHere(play.event)) continue;
    // When the ball's own story comes late, the rest of it is put off by as much.
    if (IsOneOf<duel::Hold, duel::Stroke, duel::Hit>(play.event) && MydeltaTime_ > play.time + kNoticeablyLate) {
      MydeltaTime_ = play.time;
    }
    // A call sets the runners off, and what they then report is only the picture again.
    relaying_ = !IsOneOf<duel::Call>(play.event);
    std::visit([this](const auto& event) { Show(event); }, play.event);
    relaying_ = false;
  }
  stage->aiming_controls->Show(AwaitsReady() && !asked_for_ball_);
}

bool BowlingDevice::IsDue(const duel::Play& play) {
  const bool closing = !AwaitsDelivery() && !DeliveryUnderWay();
  if (PanelShowing() || closing) return false;
  if (!BelongsHere(play.event)) return true;
  if (IsOneOf<duel::RunUp>(play.event) && !std::exchange(StartFrameCountMP_, true))
    MydeltaTime_ = -DelayInClientServer_;
  if (IsOneOf<duel::BallClosed>(play.event) && links->decisions->holds_ball()) return false;
  const float delay = IsOneOf<duel::Boundary, duel::Dismissal>(play.event) ? kVerdictDelay : 0;
  // Once the ball is dead the two devices go at their own pace, and may skip different things.
  return !StartFrameCountMP_ || delivery().dead() || MydeltaTime_ + kClockSlack >= play.time + delay;
}

bool BowlingDevice::BelongsHere(const duel::Event& event) const {
  if (IsOneOf<duel::Guard>(event)) return !delivery().bowled;
  if (IsOneOf<duel::RunUp>(event)) return AwaitsDelivery() && asked_for_ball_;
  return DeliveryUnderWay() && (!delivery().dead() || IsOneOf<duel::BallClosed>(event));
}

void BowlingDevice::Show(const duel::Guard& guard) { stage->batsman->object().SetPosition(guard.position); }

void BowlingDevice::Show(duel::RunUp) {
  MydeltaTime_ = 0;
  ActiveDesiredCamera(kPlayCamera);
  ReadyButton();
}

// Only the ball waits: time goes on here.
void BowlingDevice::Show(duel::Hold hold) {
  if (BallScript* ball = BallInPlay(scene())) ball->body().SetEnabled(!hold.held);
  stage->waiting_prompt->Show(hold.held);
}

void BowlingDevice::Show(const duel::Stroke& stroke) {
  stage->batsman->PlayReplica(stroke.name, stroke.speed, stroke.in_time);
}

void BowlingDevice::Show(const duel::Hit& hit) {
  // The news may come so late that the keeper has taken the ball, or has left it to the field.
  if (const auto& keeper = links->KeeperScript_->play(); keeper.catchLow || keeper.ShotPlayed_) {
    links->KeeperScript_->ResetFucn();
    links->FieldManager_->Reset();
  }
  stage->batsman->HitReplica(hit.FakeBallPosMP_, hit.impulse);
}

void BowlingDevice::Show(duel::Call call) {
  NonStrikerBatsman& non_striker = *links->NonStrikerScript_;
  const bool run = call.call == RunCall::Run;
  if (run && non_striker.tempRun_ == 0) commentary().BatsmanGoesForRun();
  if (!run) commentary().BatsmanGoesBack();
  for (NonStrikerBatsman* runner : {non_striker.links->partner.get(), &non_striker}) {
    run ? runner->TakeRun() : runner->CancelRun();
  }
}

void BowlingDevice::Show(duel::Wide) { stage->batsman->CallWide(); }

void BowlingDevice::Show(duel::Boundary boundary) {
  ScoreBoundary(boundary.six ? 6 : 4, ball().BatsmanCouldTakeTheRun_);
}

void BowlingDevice::Show(duel::Dismissal dismissal) {
  if (dismissal.kind == DismissalKind::RunOut) return ShowRunOut();
  if (dismissal.kind != DismissalKind::WicketOut) return CatchOutMP(dismissal.kind);
  ball().WicketHit_ = true;
  stage->striker_stumps->Fire("Bold");
  PlayerGotOut(dismissal.kind);
  SoundManagement(SoundCue::Stumps);
  SoundManagement(SoundCue::Roar);
}

// The wicket is broken, unless the throw has beaten a runner here too.
void BowlingDevice::ShowRunOut() {
  NonStrikerBatsman& non_striker = *links->NonStrikerScript_;
  if (!non_striker.links->partner->GotOut_) non_striker.BatsmanOutMP();
  PlayerGotOut(DismissalKind::RunOut);
}

// A ball that has been caught here too is out of play already.
void BowlingDevice::CatchOutMP(DismissalKind kind) {
  if (BallScript* loose = BallInPlay(scene())) loose->object().Destroy();
  PlayerGotOut(kind);
}

void BowlingDevice::Show(const duel::BallClosed& closed) {
  closing_figures_ = closed.figures;
  stage->waiting_prompt->Hide();
  links->bowler_->SkipBtnFunc();
}

}  // namespace wickora
