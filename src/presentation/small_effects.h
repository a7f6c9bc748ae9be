#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/scene.h"

// Components that only decorate a scene.
namespace wickora {

// Sets off one effect, chosen by chance, where its object stands. The last of several is never chosen.
class SpawnDifferentEffect final : public Component {
 public:
  explicit SpawnDifferentEffect(std::vector<Template> effects) : Effects(std::move(effects)) {}

  std::vector<Template> Effects;
  int EffectIndex = 0;

  void OnStart() override;
};

// Shows frames in turn on its object's mesh, once played. The space bar plays it too.
class AnimateSprite final : public Component {
 public:
  explicit AnimateSprite(std::vector<TextureRef> frames, float frames_per_second = 35)
      : frames(std::move(frames)), FPS(frames_per_second) {}

  std::vector<TextureRef> frames;
  float FPS;  // At 0, each Play shows one frame.

  void Play(bool reset);
  void Animate();

  void OnFrame() override;

 private:
  std::size_t currentFrame = 0;
  TaskId next_frame_{};
};

// Spins its object about one of its own axes, by so many degrees in every frame in which time passes.
class SpriteManager final : public Component {
 public:
  SpriteManager(Vec3 axis, float degrees_per_frame) : requiredRotation(axis), ObjectSpeed(degrees_per_frame) {}

  Vec3 requiredRotation;
  float ObjectSpeed;

  void OnFrame() override;
};

// Keeps its object turned to the ball.
class ExampleRotate final : public Component {
 public:
  Ref<Object> target;

  void OnFrame() override;
  void OnLateFrame() override;
};

}  // namespace wickora
