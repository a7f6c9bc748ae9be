#pragma once

#include <functional>

#include "platform/ui/widget.h"

namespace wickora {

// A sequence of frames, each made only when it is shown.
struct Video {
  int frame_count = 0;
  float frames_per_second = 24;
  std::function<Image(int)> paint_frame;
};

// A picture that plays a video over and over, in real time. Stopped, it shows the first frame.
class VideoPlayer final : public Picture {
 public:
  explicit VideoPlayer(Video video = {}) : video_(std::move(video)) {}

  bool has_source() const { return video_.frame_count > 0; }
  bool playing() const { return playing_; }
  int frame() const;

  void Play() { playing_ = has_source(); }
  void Stop();

  void OnFrame() override;

 private:
  Video video_;
  bool playing_ = false;
  double seconds_ = 0;
  int shown_frame_ = -1;
};

}  // namespace wickora
