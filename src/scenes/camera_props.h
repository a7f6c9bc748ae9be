#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/animation/keyed_clip.h"
#include "platform/scene/object.h"

// The cameras that every scene with a bowler in it needs.
namespace wickora {

// The picture in which every ball is bowled and played: a long lens over the bowler's arm, high enough to see the
// pitch beyond his head.
inline constexpr Vec3 kDeliveryView{0, 5.8f, -24};
inline constexpr Vec3 kDeliverySubject{0, 0.65f, 2};
inline constexpr float kDeliveryLens = 17;

// A bowling player aims from nearer and higher, where the marker's whole box is in sight.
inline constexpr Vec3 kAimingView{0, 7.6f, -23};
inline constexpr Vec3 kAimingSubject{0, 1.1f, 4};

Object& AddCamera(Object& parent, std::string name, Vec3 position, Vec3 subject, float lens);

// A view as the key of a camera whose parent stands at `origin`.
PoseKey KeyOfView(float time, Vec3 position, Vec3 subject, Vec3 origin);

struct CameraMove {
  std::string trigger;
  std::vector<PoseKey> keys;
};

// At rest the animation leaves the camera alone.
Animator& AddCameraMoves(Object& camera, const std::vector<CameraMove>& moves);

}  // namespace wickora
