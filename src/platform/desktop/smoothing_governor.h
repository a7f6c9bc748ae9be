#pragma once

namespace wickora {

// Puts speed before smooth edges: gives them up when pictures come too slowly, and tries them again, ever more rarely,
// in case the machine was only busy.
class SmoothingGovernor {
 public:
  explicit SmoothingGovernor(float slow_picture_seconds) : slow_picture_seconds_(slow_picture_seconds) {}

  // Takes the time that the last picture took, and answers for the next.
  bool AllowsSmoothing(float picture_seconds);

 private:
  float slow_picture_seconds_;
  int slow_pictures_ = 0;  // By how many they have lately outnumbered the quick ones.
  float wait_ = 0;         // Seconds of quick pictures until the next try.
  float next_wait_ = 20;
};

}  // namespace wickora
