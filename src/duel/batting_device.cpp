/*
 * Watches the batting device's own actors once they have moved and sends the other device an event
 * for each change. OnLateFrame compares the live state with told_, the record of what was last
 * sent, and the comparison updates that record as it goes, so a change is sent once. Traffic the
 * other way, the next bowler and the ready message, is taken from the lobby only while the innings
 * waits for it.
 */
#include "duel/batting_device.h"

#include "batting/striker.h"
#include "bowling/computer_bowler.h"
#include "duel/duel_panels.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/ui/widget.h"

namespace wickora {

// Events are dated by the ball's clock, which stands at 0 until the run-up, so a guard sent before
// then is dated 0.
void BattingDevice::Tell(duel::Event event) { lobby().Send(duel::Play{MydeltaTime_, std::move(event)}); }

// Late, when this frame's stroke has been played and the struck ball has not yet moved.
void BattingDevice::OnLateFrame() {
  if (IsOver()) return;
  if (!delivery().bowled) {
    const Vec3 guard = links->Batsman_->object().position();
    if (std::exchange(told_.guard, guard) != guard) Tell(duel::Guard{guard});
  } else if (DeliveryUnderWay()) {
    // told_.delivery still holds the last frame's state here, so a stroke or hit in the very frame
    // in which the ball dies is told too.
    if (!told_.delivery.dead()) TellOfBatsman();
    TellOfScore();
  }
  ServeBowlingDevice();
  stage->waiting_prompt->Show(AwaitsReady());
}

void BattingDevice::ServeBowlingDevice() {
  if (AwaitsBowler() && !PanelShowing()) {
    const auto bowler = lobby().Take<duel::NextBowler>();
    if (bowler && MayBowlNextOver(*this, bowler->id)) NextBtnOnBowlerSelection2(bowler->id);
  } else if (const auto ready = AwaitsReady() ? lobby().Take<duel::Ready>() : std::nullopt) {
    AimBall(*ready);
    ReadyButton();
    // The clock starts only now, so RunUp is dated 0 and the rest of the ball counts from it.
    StartFrameCountMP_ = true;
    Tell(duel::RunUp{});
  }
}

void BattingDevice::TellOfBatsman() {
  const bool held = stage->bowler->TutorialImage->active();
  if (std::exchange(told_.held, held) != held) Tell(duel::Hold{held});

  const Striker& striker = *links->Batsman_;
  if (std::exchange(told_.stroke, striker.ShotName_) != striker.ShotName_) {
    Tell(duel::Stroke{striker.ShotName_, striker.anim().speed, striker.CreateFakeBall_});
  }

  const BallScript* ball = BallInPlay(scene());
  // The exchange stands last so that the flag is set only when a hit is really told. The impulse
  // is velocity times mass: 30 at a mass of 0.16 gives 4.8.
  if (ball && ball->HittedWithBat_ && !std::exchange(told_.hit, true)) {
    Tell(duel::Hit{ball->position(), ball->body().velocity() * ball->body().mass});
  }
}

void BattingDevice::TellOfScore() {
  const Delivery& now = delivery();
  const Delivery before = std::exchange(told_.delivery, now);
  if (now.wide && !before.wide) Tell(duel::Wide{});
  // Sends one event for each run: going from 1 to 3 between two frames sends two.
  for (int run = before.runs_completed; run < now.runs_completed; ++run) Tell(duel::RunCompleted{});
  // One verdict goes out per frame at most, so the runs of a boundary are not told again as
  // RunsScored.
  if (now.boundary != before.boundary) {
    Tell(duel::Boundary{now.boundary == 6});
  } else if (now.dismissal != before.dismissal) {
    Tell(duel::Dismissal{*now.dismissal});
  } else if (now.runs_scored != before.runs_scored) {
    Tell(duel::RunsScored{});
  }
}

void BattingDevice::OnBallClosed() {
  // This empties guard as well, so the next ball tells the batsman's position afresh even if he
  // has not moved.
  told_ = {};
  Tell(duel::BallClosed{figures()});
}

}  // namespace wickora
