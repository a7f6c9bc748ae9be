#pragma once

#include <deque>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

// Flat strips that always turn their face to the camera.
namespace wickora {

// A line through points in the world.
class LineRenderer final : public Component {
 public:
  std::vector<Vec3> points;
  float width = 0.05f;
  Color color = kWhite;

  void OnCreate() override;
};

// The path that its object has lately taken, narrowing and fading with age.
class TrailRenderer final : public Component {
 public:
  float seconds = 0.6f;  // How long a point of the path lasts.
  float width = 0.14f;
  Color color = kWhite;

  void Clear() { path_.clear(); }
  bool empty() const { return path_.size() < 2; }

  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override { Clear(); }

 private:
  struct Point {
    Vec3 position;
    double time;
  };
  std::deque<Point> path_;
};

}  // namespace wickora
