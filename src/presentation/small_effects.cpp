/*
 * Holds four small decorative components that share nothing with one another: a random effect, a
 * frame animation, a spinner and an object that faces the ball.
 */
#include "presentation/small_effects.h"

#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"

namespace wickora {

void SpawnDifferentEffect::OnStart() {
  EffectIndex = engine().decoration_random().Int(0, static_cast<int>(Effects.size()) - 1);
  engine().log().Debug("Effect Index is = {}", EffectIndex);
  scene().Spawn(Effects.at(static_cast<std::size_t>(EffectIndex)), object().position(), object().rotation());
}

void AnimateSprite::Play(bool reset) {
  if (reset) currentFrame = 0;
  Ref<MeshRenderer>(object().Get<MeshRenderer>())->SetEnabled(true);
  if (!frames.empty()) Animate();
}

void AnimateSprite::Animate() {
  // Drops the pending frame, so that a Play in mid-run does not leave two chains of frames going.
  Cancel(next_frame_);
  // Needs at least one frame, which Play checks. Wraps here because the index is left one past the
  // frame shown: with 3 frames, 3 becomes 0.
  currentFrame %= frames.size();
  MaterialOf(object()).texture = frames[currentFrame++];
  if (FPS > 0 && frames.size() > 1) next_frame_ = After(1 / FPS, [this] { Animate(); });
}

void AnimateSprite::OnFrame() {
  if (input().Pressed(Key::Space)) Play(false);
}

void SpriteManager::OnFrame() {
  if (frame_time() == 0) return;
  const Quat turn = glm::angleAxis(glm::radians(ObjectSpeed), glm::normalize(requiredRotation));
  object().SetLocalRotation(glm::normalize(object().local_rotation() * turn));
}

void ExampleRotate::OnFrame() {
  if (!target) target = scene().FindWithTag("Ball");
}

void ExampleRotate::OnLateFrame() {
  if (target) object().LookAt(target->position());
}

}  // namespace wickora
