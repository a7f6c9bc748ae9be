#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

// What gives the stands and the scenery life. The crowd's components work on their object's MeshRenderer.
namespace wickora {

// Shared by the whole game: engine().Shared<CrowdMood>().
struct CrowdMood {
  bool CrowdWaiving_ = true;
  bool AnimateCrowd_ = false;  // Set by the headset umpire's first effects, and never cleared.
};

// Plays a sheet of crowd pictures as a flip-book. One cycle starts in the first frame and another after the start
// delay, and the two run side by side.
class UVAnimation final : public Component {
 public:
  explicit UVAnimation(glm::ivec2 columns_and_rows) : textureMatrix(columns_and_rows) {}

  glm::ivec2 textureMatrix;
  float timeBetweenFrames = 0.1f;
  float minStartDelay = 0.5f;
  float maxStartDelay = 0.5f;
  // Once cleared, the sweeps of the sheet under way are the last.
  bool animateCrowd = true;

  void OnStart() override;
  void OnFrame() override;

 private:
  Routine StartAnimating();
  Routine Cycle();
  float StartDelay() const;

  bool animate = false;  // A cycle has been started, and none has ended since.
};

// Makes the crowd slowly rise and sink once it has had something to cheer.
class AnimateCrowd final : public Component {
 public:
  // The texture's scale at rest; only its height changes.
  static constexpr Vec2 kRestingScale{0.5f, 0.28f};
  static constexpr float kRisenScale = 0.23f;

  float AnimationSpeed = 0.1f;  // Half cycles a second.

  void OnFrame() override;

 private:
  float val_ = 0;
  bool reverse_ = false;
};

// Shows a list of crowd pictures in turn.
class ChangeTexture final : public Component {
 public:
  ChangeTexture(std::vector<TextureRef> textures, float start_time, float repeat_time)
      : textures_(std::move(textures)), start_time_(start_time), repeat_time_(repeat_time) {}

  void OnStart() override;

 private:
  void Change();

  std::vector<TextureRef> textures_;
  float start_time_;
  float repeat_time_;
  std::size_t index_ = 0;
};

// Turns its object steadily about the vertical.
class followfielder final : public Component {
 public:
  explicit followfielder(float degrees_per_second) : Speed_(degrees_per_second) {}

  float Speed_;

  void OnFrame() override;
};

}  // namespace wickora
