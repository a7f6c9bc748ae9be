/*
 * Runs the two sides of the game-pad match on top of the shared innings: one manager lets the
 * player place the batsman and call for the computer's delivery, the other lets him choose a
 * bowler, set the sliders and aim a marker. Both go round the same loop of waiting for a button,
 * starting the run-up and resetting the actors once the ball has ended. On the bowling side the
 * marker starts the delivery through ReadyButtonFunc, and it stays locked until ResetFunc frees it
 * for the next one.
 */
#include "older_vr/older_managers.h"

#include <fmt/format.h>

#include <utility>

#include "batting/batsman.h"
#include "bowling/random_spot.h"
#include "older_vr/older_bowlers.h"
#include "older_vr/older_keeper.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls.h"
#include "presentation/older_vr_commentary.h"

namespace wickora {
namespace {

constexpr float kSecondsBeforeBatsmansReset = 2;
constexpr PitchBox kPlacesToStand{-2, 2, 4.5f, 6.4f};

constexpr PitchBox kVrAimingBox{-1.3f, 1.3f, -1, 6.6f};
constexpr Vec3 kVrMarkerStart{0, 0.04f, 2};
constexpr float kNoSwing = 0.5f;
// At full stick a slider crosses its whole range in 2 seconds.
constexpr float kSliderTravel = 0.5f;  // A second, under a stick.

// Seconds.
constexpr float kMarkerGoesStatic = 2;
constexpr float kFollowThrough = 1.2f;

// The left stick takes over the right one's work while button 2 is held: a keyboard has only the one.
Vec2 ShiftedLeftStick(const Input& pad) {
  return pad.Held(Key::Pad2) ? Vec2(pad.axis(Axis::Horizontal), pad.axis(Axis::Vertical)) : Vec2(0);
}

Vec2 RightStick(const Input& pad) { return {pad.axis(Axis::PadX), pad.axis(Axis::PadY)}; }

}  // namespace

// ---- The player bats ----

void VRGameManager::OnStart() {
  OlderInnings::OnStart();
  ShowCamera(0);
  links->movingSpot_->Release();
  SetCouldRun(true);
  cast->commentator->BowlerRunningSoundFunc(true);
}

void VRGameManager::OnFrame() {
  PlaceBatsman();
  OlderInnings::OnFrame();
  // CouldRun_ comes back only after the bowler has walked to his mark and paused there, so one
  // press cannot start a second run-up during a ball.
  if (CouldRun_ && input().Take(Key::Pad1)) {
    SetCouldRun(false);
    links->bowler->StartRunUp();
  }
}

// The left stick, with button 2 held, moves him as he sees it; the right stick, as the bowler does.
void VRGameManager::PlaceBatsman() {
  const Vec2 left = ShiftedLeftStick(input()), right = RightStick(input());
  Object& batsman = cast->batsman->object();
  const Vec3 from = batsman.position();
  const float step = MoveSpeed_ * frame_time();
  // Each direction tests only the edge it moves towards, before the step. He can therefore end
  // slightly past an edge, say at x 2.01, where a further push outwards is refused but the way
  // back is open. His own right points towards falling x.
  if ((left.x > 0 || right.x < 0) && from.x >= kPlacesToStand.min_x) {
    batsman.Move(batsman.right() * step);
  } else if ((left.x < 0 || right.x > 0) && from.x <= kPlacesToStand.max_x) {
    batsman.Move(batsman.right() * -step);
  }
  if ((left.y < 0 || right.y > 0) && from.z <= kPlacesToStand.max_z) {
    batsman.Move(batsman.forward() * -step);
  } else if ((left.y > 0 || right.y < 0) && from.z >= kPlacesToStand.min_z) {
    batsman.Move(batsman.forward() * step);
  }
}

void VRGameManager::SetCouldRun(bool could_run) {
  CouldRun_ = could_run;
  links->ready_prompt->SetActive(could_run);
}

void VRGameManager::LockPitchingSpot() { links->movingSpot_->Lock(); }

OlderBowler& VRGameManager::bowler() const { return *links->bowler; }

void VRGameManager::ResetExtraFunc() {
  links->movingSpot_->Release();
  // The marker is free at once, but the actors keep their places for 2 seconds after the ball has
  // ended. The bowler's walk back then begins, and its end brings up the ready prompt again.
  After(kSecondsBeforeBatsmansReset, [this] { ResetBasman(); });
}

void VRGameManager::ResetBasman() {
  ResetActors();
  links->bowler->GoTowardsStartingPoint();
}

// ---- The player bowls ----

void BowlingManagerVR::OnStart() {
  OlderInnings::OnStart();
  FastBowlerFunc();
  SetAiming(true);
}

void BowlingManagerVR::OnFrame() {
  OlderInnings::OnFrame();
  if (links->slider_->interactable) WorkDeskByPad();
  // A figure for the display: a slider at 0.5 reads 85 for the spinner and 120 for the pace
  // bowler. The flight itself comes from the bowler's Aim, which reads its slider at the release.
  const float speed = spin_chosen_ ? 60 + 50 * links->slider_->value : 80 + 80 * links->slider_->value;
  // The exchange stores the new figure and compares the old one, so the text is formatted again
  // only when the speed has changed.
  if (std::exchange(Bowlspeed_, speed) != speed) links->SpeedValueText_->text = fmt::format("{:.1f}kpmh", speed);
}

void BowlingManagerVR::WorkDeskByPad() {
  if (input().Take(Key::Pad3)) ChooseBowler(!spin_chosen_);
  const Vec2 nudge = (ShiftedLeftStick(input()) + RightStick(input())) * kSliderTravel * frame_time();
  links->slider_->value = Clamp01(links->slider_->value + nudge.y);
  links->SwingSlider_->value = Clamp01(links->SwingSlider_->value + nudge.x);
}

void BowlingManagerVR::ChooseBowler(bool spin) {
  spin_chosen_ = spin;
  Choose(links->BowlingTypeBtns_, spin ? 1 : 0);
  for (const Link<Button>& button : links->BowlingTypeBtns_) button->interactable = !button->chosen;
  links->markerDrag_->Centre();
}

OlderBowler& BowlingManagerVR::bowler() const {
  // This is the bowler of the present ball, fixed in ReadyButtonFunc; spin_chosen_ may already
  // differ from it while the player is choosing for the next one.
  if (spinner_is_on_) return *links->autoSpinBowl_;
  return *links->autoBowl_;
}

void BowlingManagerVR::ReadyButtonFunc() {
  // The order matters: SetAiming shows the bowler that spinner_is_on_ names, and he has to be
  // active before StartRunUp fires his clip.
  spinner_is_on_ = spin_chosen_;
  SetAiming(false);
  bowler().StartRunUp();
  cast->keeper->BeReady();
  PlayerCouldAdjustPoition_ = true;
  After(kMarkerGoesStatic, [this] { MakeMarkerStatic(); });
}

void BowlingManagerVR::MakeMarkerStatic() { links->markerDrag_->SetEnabled(false); }

void BowlingManagerVR::DeactiveBody() {
  links->BowlerBody_->SetActive(false);
  // The wait belongs to the bowler, not to this manager, whose tasks ResetForNewBall cancels. On
  // the manager, a ball that ended within 1.2 seconds would leave the body hidden.
  links->autoBowl_->After(kFollowThrough, [this] { links->BowlerBody_->SetActive(true); });
}

void BowlingManagerVR::WicketHited() {
  BallScript* ball = BallInPlay(scene());
  if (!ball) return;
  ball->object().Destroy();
  ResetBowler();
}

void BowlingManagerVR::BowlerCelebration() { bowler().anim().Fire("Celebrate"); }

void BowlingManagerVR::ExtraResetFunc() {
  ResetActors();
  // This still reaches the man who has just bowled, and it comes before SetAiming hides both
  // bowlers.
  bowler().ResetPositions();
  links->markerDrag_->SetEnabled(true);
  links->markerDrag_->ResetFunc();
  links->SwingSlider_->value = kNoSwing;
  SetAiming(true);
}

// The player aims from outside, with no bowler in the way, and then runs in with the one he has chosen.
void BowlingManagerVR::SetAiming(bool aiming) {
  ShowCamera(aiming ? 1 : 0);
  links->autoBowl_->object().SetActive(!aiming && !spinner_is_on_);
  links->autoSpinBowl_->object().SetActive(!aiming && spinner_is_on_);
  links->slider_->interactable = links->SwingSlider_->interactable = aiming;
  links->ready_prompt->SetActive(aiming);
}

void MoveMarkerVR::OnFrame() {
  // A press that was already there when the marker was reset does not start the next delivery; the
  // button has to be let go first.
  press_is_spent_ = press_is_spent_ && input().Held(Key::Pad1);
  if (StopMarker_) return;
  object().SetPosition(kVrAimingBox.Clamp(object().position() + Push() * speed_ * frame_time()));
  if ((input().Held(Key::Pad1) && !press_is_spent_) || input().Take(Key::Space)) {
    // Locks the marker where it is, so that ReadyButtonFunc is called once for each delivery.
    StopMarker_ = true;
    links->ring->SetActive(false);
    links->bowlerManager_->ReadyButtonFunc();
  }
}

Vec3 MoveMarkerVR::Push() const {
  if (input().Held(Key::Pad2)) return Vec3(0);  // The stick is on the sliders.
  const float across = input().axis(Axis::Horizontal);
  // Sideways movement wins over movement along the pitch, so the marker never goes diagonally.
  // Only the sign of the axis counts: a slight push moves it as fast as a full one, and a centred
  // stick gives zero.
  return across != 0 ? kRight * glm::sign(across) : kForward * glm::sign(input().axis(Axis::Vertical));
}

void MoveMarkerVR::Centre() {
  if (!StopMarker_) object().SetPosition(kVrMarkerStart);
}

void MoveMarkerVR::ResetFunc() {
  // Has to be cleared before Centre, which leaves a stopped marker where it is.
  StopMarker_ = false;
  press_is_spent_ = input().Pressed(Key::Pad1);
  links->ring->SetActive(true);
  Centre();
}

}  // namespace wickora
