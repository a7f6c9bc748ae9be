/*
 * Lets a tester turn the camera and shoot balls into the scene, at a speed set by a slider. Each
 * frame updates the speed, the turn and the waiting time, and then passes a click on to Shoot if
 * the wait is over.
 */
#include "presentation/camera_test_rig.h"

#include <utility>

#include "platform/input/right_click.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/controls.h"
#include "presentation/camera_rigs.h"

namespace wickora {

void CameraRotaionTesting::OnFrame() {
  const float speed = 2 + 10 * links->slider_->value;
  links->SpeedText_->text = std::to_string(std::lround(speed));
  const float turn = input().axis(Axis::Horizontal) * horizontalSpeed * frame_time();
  object().SetLocalRotation(object().local_rotation() * FromYaw(turn));
  countTime_ += frame_time();
  // The click is taken even when it comes too soon, so it is dropped instead of firing later.
  const std::optional<Vec2> click = std::exchange(engine().Shared<RightClick>().position, std::nullopt);
  if (click && countTime_ >= NextBallGenerateTime_) Shoot(*click, speed);
}

void CameraRotaionTesting::Shoot(Vec2 pointer, float speed) {
  const Camera& camera = *links->camera;
  const std::optional<RayHit> hit =
      CastRay(scene(), camera.object().position(), Normalized(SightThrough(camera, pointer)), camera.far_distance);
  // A click that hits nothing leaves the wait as it was, and the next one may shoot at once.
  if (!hit) return;
  countTime_ = 0;
  const Pose from = links->GeneratePoint_->pose();
  const Ref<Body> ball = scene().Spawn(links->Ball_, from.position, from.rotation).Get<Body>();
  ball->SetKinematic(false);
  // The impulse grows with distance: a point 20 units away at speed 5 gives 10.
  ball->AddImpulse((hit->point - object().position()) * speed / 10.0f);
}

}  // namespace wickora
