#pragma once

#include "platform/scene/object.h"

// Aids that a scene has only under the developer setting.
namespace wickora {

class LineRenderer;
class Text;

// Shows and hides a frame-rate text: two fingers held down switch it every 3 s, and the A key shows it.
class ShowFPS final : public Component {
 public:
  struct Links {
    Link<Text> FPSText_;
  };
  Wiring<Links> links{this};

  void OnFrame() override;

 private:
  float deltaTime = 0;  // Since the last switch.
};

// A frame-time overlay that appears once Escape has been held for 5 s in all. The first one outlives its scene, and
// later ones remove themselves.
class FPSDebug final : public Component {
 public:
  struct Links {
    Link<Text> fps_label;
  };
  Wiring<Links> links{this};

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  float timer_ = 0;
  float update_timer = 0.5f;
};

// Writes the mean frame rate of each interval into a text.
class fps_count final : public Component {
 public:
  struct Links {
    Link<Text> label;
  };
  Wiring<Links> links{this};

  float updateInterval = 0.5f;

  void OnStart() override { timeleft = updateInterval; }
  void OnFrame() override;

 private:
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
};

// Marks a point of the scene with a ball: red for a player, blue for a spawning point, yellow for a target.
class drawGizmos final : public Component {
 public:
  enum class Kind { playerPos, spawnPos, targetPos };

  drawGizmos(Kind kind, float radius) : kind_(kind), radius_(radius) {}

  void OnStart() override;

 private:
  Kind kind_;
  float radius_;
};

// Probes along its object's forward axis, and shows and logs a hit.
class RayCaster final : public Component {
 public:
  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  Ref<LineRenderer> line_;
};

}  // namespace wickora
