/*
 * Makes cameras and the moves that triggers set off on them. KeyOfView turns a viewpoint into a
 * key relative to the camera's parent, and AddCameraMoves makes a clip and a state from each list
 * of keys.
 */
#include "scenes/camera_props.h"

#include "platform/render/camera.h"

namespace wickora {

Object& AddCamera(Object& parent, std::string name, Vec3 position, Vec3 subject, float lens) {
  Object& camera = parent.CreateChild(std::move(name));
  camera.SetPosition(position).LookAt(subject);
  // A long lens needs its near plane far out, or the pitch's markings flicker.
  camera.Add<Camera>(lens).near_distance = 1;
  return camera;
}

PoseKey KeyOfView(float time, Vec3 position, Vec3 subject, Vec3 origin) {
  const Vec3 euler = ToEuler(LookRotation(subject - position));
  // DeltaAngle keeps each angle within half a turn, so 350 becomes -10 and blending between keys
  // takes the short way round.
  return {time, position - origin, {DeltaAngle(0, euler.x), DeltaAngle(0, euler.y), 0}};
}

Animator& AddCameraMoves(Object& camera, const std::vector<CameraMove>& moves) {
  std::vector<AnimationState> states{{.name = "Rest"}};
  std::vector<Transition> transitions;
  for (const CameraMove& move : moves) {
    states.push_back({.name = move.trigger, .clip = MakeClip({.tracks = {move.keys}}), .fade = 0});
    // The trigger doubles as the state's name, so each move needs a trigger of its own.
    transitions.push_back({move.trigger, move.trigger});
  }
  Animator& animator = camera.Add<Animator>(std::make_shared<StateMachine>(std::move(states), std::move(transitions)));
  animator.Drive(camera);
  return animator;
}

}  // namespace wickora
