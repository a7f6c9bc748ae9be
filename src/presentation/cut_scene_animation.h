#pragma once

#include <optional>
#include <string>

#include "platform/math.h"
#include "platform/scene/component.h"

// What the people of a cut-scene do when it is switched on. Each of these sits beside its figure's animator.
namespace wickora {

class Animator;

// The dismissed batsman: he trudges off while the camera, which travels with him, circles slowly.
class DifferentAnimationsForScenes final : public Component {
 public:
  struct Links {
    Link<Object> Camera_;
    Link<Object> Target_;
  };
  Wiring<Links> links{this};

  float CameraRotationSpeed_ = 2;  // Degrees a second.

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void SelectAnimation();

  Pose mark_;
  Pose camera_start_;
};

// One of a group in conversation: 1 and 2 talk, 0 and 3 listen.
class DifferentTalkingScript final : public Component {
 public:
  explicit DifferentTalkingScript(int index) : index_(index) {}

  void OnEnable() override;

 private:
  int index_;
};

// Stands about in one of six ways: the one given, or any.
class SelectIdleAnimationRandomly final : public Component {
 public:
  explicit SelectIdleAnimationRandomly(std::optional<int> index = std::nullopt) : AnimationIndex_(index) {}

  void OnEnable() override;

 private:
  std::optional<int> AnimationIndex_;
};

class PlayDesiredAnimations final : public Component {
 public:
  explicit PlayDesiredAnimations(std::string trigger) : animationName_(std::move(trigger)) {}

  void OnEnable() override;

 private:
  std::string animationName_;
};

// Walks in company, in one of seven ways. In the last he takes his helmet off.
class PlayRandomAnimationsGoingBack final : public Component {
 public:
  PlayRandomAnimationsGoingBack(int number, Object& helmet) : AnimNumber_(number), halmet_(helmet) {}

  float animSpeed_ = 1;

  // Animation event.
  void RemoveHalmet();

  void OnStart() override;

 private:
  int AnimNumber_;
  Ref<Object> halmet_;
};

using PlayRandomAnimationsGoingBack_ = PlayRandomAnimationsGoingBack;

// Takes the field.
class PlayerCommingField final : public Component {
 public:
  enum class AnimationTypes { Walk, WalkThenRun, RunToStop, CommingToBat, CommingToBat2 };

  explicit PlayerCommingField(AnimationTypes kind) : AnimationCatagory_(kind) {}

  bool PlayDifferentAnimation_ = false;  // Claps, waves or stretches as he walks.
  Ref<Animator> CameraAnimator_;         // Sets off with the leading batsman.

  void AnimationsRandom();

  void OnStart() override;

 private:
  AnimationTypes AnimationCatagory_;
};

}  // namespace wickora
