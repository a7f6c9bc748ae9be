/*
 * Turns each track of keys into one curve of six numbers, position and then Euler degrees,
 * smoothed once at construction and only read after that.
 */
#include "platform/animation/keyed_clip.h"

#include <algorithm>

#include "platform/animation/curve.h"

namespace wickora {
namespace {

class TrackClip final : public Clip {
 public:
  explicit TrackClip(KeyedClip keys) {
    loops = keys.loops;
    events = std::move(keys.events);
    // Stable, so events at the same time keep their given order. The last one then gives the least
    // length: with keys up to 2 s and an event at 3 s, the clip lasts 3 s.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    if (!events.empty()) length = events.back().time;
    for (const std::vector<PoseKey>& track : keys.tracks) {
      Curve<6>& curve = curves_.emplace_back();
      for (const auto& [time, position, euler] : track) {
        curve.Add(time, {position.x, position.y, position.z, euler.x, euler.y, euler.z});
        length = std::max(length, time);
      }
      curve.Smooth(!keys.eases ? CurveEnds::Moving : loops ? CurveEnds::Looping : CurveEnds::Rest);
    }
  }

  void Sample(float time, std::span<Pose> bones) const override {
    for (std::size_t i = 0; i < std::min(curves_.size(), bones.size()); ++i) {
      // Leaves the caller's pose for this bone as it was.
      if (curves_[i].empty()) continue;
      const auto [x, y, z, pitch, yaw, roll] = curves_[i].At(time);
      // The angles are interpolated before they become a rotation, so keys of 0 and 720 do make
      // two turns.
      bones[i] = {{x, y, z}, FromEuler({pitch, yaw, roll})};
    }
  }

 private:
  std::vector<Curve<6>> curves_;
};

}  // namespace

std::shared_ptr<const Clip> MakeClip(KeyedClip keys) { return std::make_shared<TrackClip>(std::move(keys)); }

}  // namespace wickora
