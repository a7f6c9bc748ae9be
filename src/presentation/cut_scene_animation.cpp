/*
 * Sets the figures of a cut-scene moving by firing triggers on the animator of their own object.
 * The trigger is fixed, read from a table by number or drawn at random, and is fired in OnEnable
 * or OnStart. Only the dismissed batsman has work on each frame: he turns the camera about a
 * target, and puts himself and the camera back when switched off.
 */
#include "presentation/cut_scene_animation.h"

#include <array>
#include <string_view>

#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "presentation/camera_rigs.h"

namespace wickora {
namespace {

template <std::size_t N>
using TriggerTable = std::array<std::string_view, N>;

constexpr TriggerTable<4> kConversation{"Talking4", "Talking3", "Talking3", "Talking4"};
// Idle1 stands at both 0 and 3, so a random draw has two chances of it.
constexpr TriggerTable<6> kWaysToStand{"Idle1", "Idle2", "Idle0", "Idle1", "Idle5", "Idle6"};
// Read with the same number as kGesturesInCompany, so the two tables must stay in step: number 4
// fires Talk4 and then subTalk2.
constexpr TriggerTable<7> kWalksInCompany{"Talk1", "Talk2", "Talk3", "Talk4", "Talk4", "Talk4", "Talk5"};
constexpr TriggerTable<7> kGesturesInCompany{"", "", "", "subTalk1", "subTalk2", "subTalk3", ""};
constexpr TriggerTable<3> kLivelyWalks{"Walk2", "Walk3", "Walk4"};

Animator& AnimatorBeside(const Component& component) { return *Ref<Animator>(component.object().Get<Animator>()); }

// A number outside the table fires nothing, such as 6 for the six entries of kWaysToStand.
template <std::size_t N>
void FireEntry(Animator& animator, const TriggerTable<N>& table, int index) {
  if (index >= 0 && index < std::ssize(table)) animator.Fire(table[static_cast<std::size_t>(index)]);
}

}  // namespace

// Both poses are saved before any frame moves the camera, so OnDisable can restore them and the
// scene opens the same way each time.
void DifferentAnimationsForScenes::OnEnable() {
  mark_ = object().pose();
  camera_start_ = links->Camera_->pose();
  SelectAnimation();
}

void DifferentAnimationsForScenes::SelectAnimation() {
  AnimatorBeside(*this).Reset();
  AnimatorBeside(*this).Fire("OutBatsman");
}

void DifferentAnimationsForScenes::OnFrame() {
  OrbitAbout(*links->Camera_, links->Target_->position(), CameraRotationSpeed_ * frame_time());
}

// He goes back before the camera does: it travels with him, so his move could otherwise carry it
// away from its restored pose.
void DifferentAnimationsForScenes::OnDisable() {
  object().SetPose(mark_);
  if (links->Camera_) links->Camera_->SetPose(camera_start_);
}

void DifferentTalkingScript::OnEnable() { FireEntry(AnimatorBeside(*this), kConversation, index_); }

void SelectIdleAnimationRandomly::OnEnable() {
  // A number that was given but lies outside the table does not fall back to a random draw.
  if (AnimationIndex_) return FireEntry(AnimatorBeside(*this), kWaysToStand, *AnimationIndex_);
  AnimatorBeside(*this).Fire(engine().decoration_random().Pick(kWaysToStand));
}

void PlayDesiredAnimations::OnEnable() { AnimatorBeside(*this).Fire(animationName_); }

void PlayRandomAnimationsGoingBack::OnStart() {
  Animator& animator = AnimatorBeside(*this);
  animator.speed = animSpeed_;
  // Bound before the triggers fire, so the animation can't reach the event without a handler. The
  // handler captures this component and depends on its staying alive.
  animator.Bind("RemoveHalmet", [this] { RemoveHalmet(); });
  FireEntry(animator, kWalksInCompany, AnimNumber_);
  FireEntry(animator, kGesturesInCompany, AnimNumber_);
}

void PlayRandomAnimationsGoingBack::RemoveHalmet() { halmet_->SetActive(false); }

// Walk and WalkThenRun fire no trigger of their own here. PlayDifferentAnimation_ adds a random
// one after that of any kind.
void PlayerCommingField::OnStart() {
  Animator& animator = AnimatorBeside(*this);
  if (AnimationCatagory_ == AnimationTypes::CommingToBat) {
    animator.speed = 0.9f;
    animator.Fire("CommingToBat");
    if (CameraAnimator_) CameraAnimator_->Fire("CommingToBat");
  } else if (AnimationCatagory_ == AnimationTypes::CommingToBat2) {
    animator.speed = 0.8f;
    animator.Fire("CommingToBat2");
  } else if (AnimationCatagory_ == AnimationTypes::RunToStop) {
    animator.Fire("RunToStop");
  }
  if (PlayDifferentAnimation_) AnimationsRandom();
}

void PlayerCommingField::AnimationsRandom() {
  AnimatorBeside(*this).Fire(engine().decoration_random().Pick(kLivelyWalks));
}

}  // namespace wickora
