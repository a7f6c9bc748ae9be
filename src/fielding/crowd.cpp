/*
 * Moves the crowd: it steps through a sheet of frames, stretches and shrinks a texture, swaps
 * textures, and turns an object steadily. The stretching and swapping wait on the shared
 * CrowdMood, the sheet on its own animateCrowd.
 */
#include "fielding/crowd.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"

namespace wickora {

void UVAnimation::OnStart() { Run(StartAnimating()); }

Routine UVAnimation::StartAnimating() {
  co_await Seconds{StartDelay()};
  animate = true;
  Run(Cycle());
}

void UVAnimation::OnFrame() {
  if (animate || !animateCrowd) return;
  animate = true;
  Run(Cycle());
}

Routine UVAnimation::Cycle() {
  co_await Seconds{StartDelay()};
  while (animateCrowd) {
    for (int cell = 0; cell < textureMatrix.x * textureMatrix.y; ++cell) {
      // Cells run row by row: in a sheet 4 wide and 2 high, cell 5 is column 1 of row 1, an offset
      // of 0.25 and -0.5.
      MaterialOf(object()).uv_offset = Vec2(cell % textureMatrix.x, -(cell / textureMatrix.x)) / Vec2(textureMatrix);
      co_await Seconds{timeBetweenFrames};
    }
  }
  // Lets OnFrame start a new cycle when animateCrowd comes back. The loop above reads that only
  // between full passes.
  animate = false;
}

float UVAnimation::StartDelay() const { return engine().decoration_random().Float(minStartDelay, maxStartDelay); }

void AnimateCrowd::OnFrame() {
  if (!engine().Shared<CrowdMood>().AnimateCrowd_) return;
  val_ += frame_time() * AnimationSpeed;
  MaterialOf(object()).uv_scale = {kRestingScale.x, Lerp(kRestingScale.y, kRisenScale, reverse_ ? 1 - val_ : val_)};
  if (val_ < 1) return;
  reverse_ = !reverse_;
  val_ = 0;
}

void ChangeTexture::OnStart() {
  Every(start_time_, repeat_time_, [this] { Change(); });
}

void ChangeTexture::Change() {
  if (!engine().Shared<CrowdMood>().CrowdWaiving_) return;
  index_ = (index_ + 1) % textures_.size();
  MaterialOf(object()).texture = textures_[index_];
}

void followfielder::OnFrame() {
  // Normalized each frame so that rounding does not build up in the rotation.
  object().SetRotation(glm::normalize(FromYaw(Speed_ * frame_time()) * object().rotation()));
}

}  // namespace wickora
