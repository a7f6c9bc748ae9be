/*
 * Each control here turns a finger or an axis into a point on the pitch and clamps it to a box
 * before the marker is set there. The drag works from where finger and marker were when it began,
 * the axes add a step each frame, and the carried marker follows the line of sight through the
 * finger. The drag and the axes call on_aim before they move anything.
 */
#include "bowling/marker_controls.h"

#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/controls.h"
#include "platform/ui/touch_areas.h"
#include "presentation/camera_rigs.h"

namespace wickora {
namespace {

constexpr float scaleDownDragBy = 0.05f;  // Units for each pixel.
constexpr PitchBox kCarryingBox{-1.7f, 1.7f, 0, 8.7f};

}  // namespace

void MarkerDraggerScript::OnCreate() {
  DragArea& area = *Ref<DragArea>(object().Get<DragArea>());
  area.on_begin = [this](Vec2 finger) { OnBeginDrag(finger); };
  area.on_drag = [this](Vec2 finger) { OnDrag(finger); };
}

void MarkerDraggerScript::OnBeginDrag(Vec2 finger) {
  if (live()) start_ = Start{finger, links->marker->position()};
}

void MarkerDraggerScript::OnDrag(Vec2 finger) {
  if (!start_) return;
  if (on_aim) on_aim();
  // Measured from the start of the drag and not from the last event, so nothing adds up: 20 pixels
  // to the right put the marker 1 unit from where it started.
  const Vec2 push = (finger - start_->startTouchPosition) * scaleDownDragBy;
  links->marker->SetPosition(Bounds().Clamp(start_->markerStartTouchPosition + Vec3(push.x, 0, push.y)));
}

PitchBox MarkerDraggerScript_::Bounds() const {
  PitchBox bounds = box;
  if (!SpinnerBtn_->interactable) bounds.min_z = 0;
  return bounds;
}

void PitchingSpotControls::OnFrame() {
  const Vec3 push{input().axis(Axis::Horizontal), 0, input().axis(Axis::Vertical)};
  if (push == Vec3(0)) return;
  if (on_aim) on_aim();
  if (move_) object().SetPosition(box.Clamp(object().position() + push * frame_time() * movementSpeed));
}

void DragOverTouch::OnFrame() {
  const std::vector<Touch>& touches = input().touches();
  // A second finger drops the marker. It stays dropped until a new touch comes down on it, since
  // only Began can set dragging.
  if (touches.size() != 1 || touches[0].phase == TouchPhase::Ended) {
    dragging = false;
    return;
  }
  const Camera& camera = *links->camera;
  const Vec3 eye = camera.object().position();
  const Vec3 sight = SightThrough(camera, touches[0].position);

  if (touches[0].phase == TouchPhase::Began) {
    const std::optional<RayHit> hit = CastRay(scene(), eye, Normalized(sight), camera.far_distance);
    dragging = hit && hit->object.tag() == "Draggable";
    if (dragging) engine().log().Debug("Here");
    dist = object().position().z - eye.z;
  } else if (dragging && touches[0].phase == TouchPhase::Moved) {
    // Height on the screen becomes length on the pitch.
    const Vec3 under_finger = eye + sight * dist;
    object().SetPosition(kCarryingBox.Clamp({under_finger.x, ground::kMarkerHeight, under_finger.y + under_finger.z}));
  }
}

}  // namespace wickora
