#include "headset/headset_ball.h"

#include <fmt/format.h>

#include <utility>

#include "headset/headset_bowler.h"
#include "headset/headset_keeper.h"
#include "headset/headset_match.h"
#include "headset/match_displays.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/render/ribbons.h"

namespace wickora {
namespace {

constexpr float kClearOfBatDistance = 1.2f;
constexpr float kSecondsToSettleOnLine = 0.3f;
constexpr float kFollowCameraDistance = 15;
constexpr float kInTheGlovesDistance = 0.5f;
constexpr float kBeyondKeeperDistance = 3;
constexpr float kSecondsBeyondKeeper = 4;

// The client's numbers can ask for a ball that no arm or bat could send, and that the physics could not follow.
constexpr float kWildestBallSpeed = 1000;
constexpr float kWildestBallDistance = 1000;

// Where a pace bowler's wrong one pitches across the wicket, by his arm, the swing (out, in) and the striker's hand.
struct SwingingLine {
  float from_x, to_x;
};
// clang-format off
constexpr SwingingLine kSwingingLines[2][2][2] = {
    //  left-hander      right-hander
    {{{ 0.1f,  0.6f}, {-0.2f,  0.6f}},     // right arm, outswing
     {{-0.7f, -0.1f}, {-1.6f, -0.6f}}},    // right arm, inswing
    {{{ 1.0f,  1.6f}, { 0.2f,  0.8f}},     // left arm, outswing
     {{-0.3f,  0.3f}, {-1.0f, -0.3f}}}};   // left arm, inswing
// clang-format on

// A spinner's wrong one pitches where the ball of a bowler who turns it the other way would.
BowlerTypes_ SpinnerOfOppositeTurn(BowlerTypes_ kind) {
  if (kind == BowlerTypes_::RightOffSpinner) return BowlerTypes_::RightLegSpinner;
  return kind == BowlerTypes_::LeftLegSpinner ? BowlerTypes_::LeftOffSpinner : BowlerTypes_::RightOffSpinner;
}

}  // namespace

BallScript_::BallScript_(GameManagerHTC& manager, Kind kind) : kind(kind), manager_(manager) {
  HittedWithBat_ = kind == Kind::Played;
}

void BallScript_::OnPhysicsStep() {
  const bool possible =
      glm::length(body().velocity()) < kWildestBallSpeed && glm::length(position()) < kWildestBallDistance;
  if (!possible) object().Destroy();
}

void BallScript_::OnFrame() {
  if (kind == Kind::Replay) return StopAtKeepersGloves();
  const bool bowled = HittedWithWicket_ || manager_->WicketHit_;
  if (HittedWithBat_ && !bowled && DistanceTraveled_ > kClearOfBatDistance) LeaveBat();
  Measure();
  if (kind == Kind::Played) {
    ShowStroke();
  } else if (!Hitted_ && !HittedWithBat_) {
    VanishBehindKeeper();
  }
}

void BallScript_::LeaveBat() {
  SchedulePrediction(kSecondsToSettleOnLine);
  if (!std::exchange(OnlyOnceTrailRenderer_, true)) manager_->links->ballTrailRenderer_->Clear();
}

void BallScript_::NoteSide(bool went_left) {
  LeftSide_ = went_left == (manager_->BatsmanHand_ == BattingHand::Right);
  manager_->BallWasLeftSide_ = went_left;
}

void BallScript_::StopAtKeepersGloves() {
  if (glm::distance(position(), manager_->BallTouchedPosition_) < kInTheGlovesDistance) body().SetKinematic(true);
}

void BallScript_::VanishBehindKeeper() {
  if (position().z - manager_->links->KeeperScript_->object().position().z <= kBeyondKeeperDistance) return;
  StartTimeForball_ += frame_time();
  if (StartTimeForball_ >= kSecondsBeyondKeeper && !GotBoundry_ && !manager_->OutOnlyOnce_) object().Destroy();
}

void BallScript_::ShowStroke() {
  const GameManagerHTC::Links& match = *manager_->links;
  if (DistanceTraveled_ > kFollowCameraDistance && !GotBoundry_ && !std::exchange(TraceCameraOnce_, true)) {
    match.setDataUI_->TurnOnDesiredCamera(SetDataOnUI::kBallView);
  }
  const Vec3 velocity = body().velocity();
  match.DebuggerTxt->text = fmt::format("({:.1f}, {:.1f}, {:.1f})", velocity.x, velocity.y, velocity.z);
}

void BallScript_::OnContact(const Contact& contact) {
  const std::string& tag = contact.other.tag();
  if (tag == "Ground") {
    Bounce();
  } else if (tag == "Batsman") {
    Hitted_ = true;
    ++countBallBounces_;
  } else if (tag == "Bat" || tag == "Middle" || tag == "Handle") {
    HittedWithBat_ |= !manager_->WicketHit_ && !HittedWithWicket_;
  } else if (tag == "2ndWicket") {
    contact.other.GetInParents<Animator>()->Fire("2ndWicket");
    manager_->SoundManagement(SoundCue::Stumps);
  }
}

// A ball hit square or straight down can reach the grass while it is still passing through the bat.
void BallScript_::OnTrigger(const Contact& contact) {
  if (contact.other.tag() != "Ground") return;
  body().is_trigger = false;
  object().SetPosition({position().x, 2 * body().radius, position().z});
  Bounce();
}

BallScript_* HeadsetBallInPlay(Scene& scene) {
  const Object* ball = scene.FindWithTag("Ball");
  return ball ? ball->Get<BallScript_>() : nullptr;
}

MoveTargetSpotRandomly_::MoveTargetSpotRandomly_(GameManagerHTC& manager) : WanderingSpot(0.06f), manager_(manager) {}

PitchBox MoveTargetSpotRandomly_::GetBoundaries() const {
  const BallThrowScript_& bowler = *manager_->links->bowler_;
  const BowlerTypes_ kind = bowler.BowlerKinds_;
  const BattingHand striker = manager_->BatsmanHand_;
  const bool wrong_one = manager_->WrongOne_;
  if (IsSpin(kind)) return BoxFor(wrong_one ? SpinnerOfOppositeTurn(kind) : kind, striker);

  PitchBox box = BoxFor(kind, striker);
  box.min_z = manager_->difficulty_ == Difficulty::Easy ? 3 : wrong_one ? 1 : -1.5f;
  if (wrong_one) {
    const SwingingLine& line = kSwingingLines[IsLeftArm(kind)][bowler.Inswing_][striker == BattingHand::Right];
    box.min_x = line.from_x;
    box.max_x = line.to_x;
  }
  return box;
}

}  // namespace wickora
