/*
 * Takes two looks at a struck ball and works out from its rise and speed which stroke to announce.
 * OnStart schedules both; the second sends the clip and sets ShotStatus, which
 * BallScriptForCommentry reads at the first bounce. The derived classes supply the speed bands and
 * tell whether the ball was struck.
 */
#include "presentation/shot_classifier.h"

#include <cmath>

#include "bowling/ball.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "presentation/commentary.h"
#include "presentation/headset_commentary.h"

namespace wickora {
namespace {

constexpr float kFirstLook = 0.03f, kSecondLook = 0.1f;  // Seconds after the stroke.
// The rise, in degrees, from which a ball counts as in the air.
constexpr float kSlowRise = 8, kMediumRise = 6, kFastRise = 3;

}  // namespace

void ShotClassifier::OnStart() {
  if (!WasStruck()) return;
  After(kFirstLook, [this] { GetInitialPos(); });
  After(kSecondLook, [this] { SomeTime(); });
}

void ShotClassifier::SomeTime() {
  // An angle of the heights themselves, not of the slope: the limits are tuned to it.
  const float rise = glm::degrees(std::atan(object().position().y) - std::atan(initialPos_.y));
  const float speed = glm::length(object().Get<Body>()->velocity());
  const bool slow = speed <= bands_.slow_up_to, fast = speed >= bands_.fast_from;

  // From a height of 0.5 up to 0.65 the rise is about 6.5 degrees: in the air for a medium or fast
  // ball, along the ground for a slow one.
  if (rise >= (slow ? kSlowRise : fast ? kFastRise : kMediumRise)) {
    const Prediction prediction = slow ? Prediction::CouldOut : Prediction::CouldSix;
    commentry_->PlayNewCommentryClip(ShotLabel::PlayedinTheAir, prediction);
    commentry_->InTheAirPrediction_ = prediction;
    ShotStatus = ShotFlight::UppishShot;
    return;
  }
  // With bands of 20 and 30 and no praise, a ball at 25 goes unremarked but still becomes a
  // GroundShot.
  if (slow || fast || bands_.praises_medium_pace) {
    commentry_->PlayNewCommentryClip(slow ? ShotLabel::DefensiveShot : ShotLabel::WellShot, Prediction::None);
  }
  ShotStatus = ShotFlight::GroundShot;
}

void ShotClassifier::OnTrigger(const Contact& contact) {
  if (IntoTheGapOnce_ || contact.other.tag() != "Gap") return;
  IntoTheGapOnce_ = true;
  commentry_->PlayedintoTheGap();
}

BallScriptForCommentry::BallScriptForCommentry(CommentryForHTC& commentary)
    : ShotClassifier(commentary, {.slow_up_to = 20, .fast_from = 30, .praises_medium_pace = false}),
      commentary_(commentary) {}

void BallScriptForCommentry::OnCreate() {
  // A bounce before the second look finds None and passes without a remark.
  object().Get<BallScript>()->on_first_bounce = [this] {
    if (ShotStatus == ShotFlight::UppishShot) commentary_->LandedNoMansLand();
  };
}

bool BallScriptForCommentry::WasStruck() const { return object().Get<BallScript>()->HittedWithBat_; }

// The flag is held by reference because OnStart reads it later, so it must outlive this component.
BallScriptForCommentry_::BallScriptForCommentry_(CommentryForHTC_& commentary, const bool& struck)
    : ShotClassifier(commentary, {.slow_up_to = 25, .fast_from = 35, .praises_medium_pace = true}), struck_(struck) {}

}  // namespace wickora
