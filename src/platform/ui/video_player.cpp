#include "platform/ui/video_player.h"

#include "platform/scene/engine.h"

namespace wickora {

int VideoPlayer::frame() const {
  return has_source() ? static_cast<int>(seconds_ * video_.frames_per_second) % video_.frame_count : 0;
}

void VideoPlayer::Stop() {
  playing_ = false;
  seconds_ = 0;
}

void VideoPlayer::OnFrame() {
  if (playing_) seconds_ += engine().real_frame_time();
  if (!has_source() || std::exchange(shown_frame_, frame()) == frame()) return;
  texture = MakeTexture([paint = video_.paint_frame, index = shown_frame_] { return paint(index); });
}

}  // namespace wickora
