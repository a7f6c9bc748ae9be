/*
 * Makes the cameras of a match scene and files them in the cast under their numbers. The batting
 * and bowling entry points each build their own play camera and one camera for the run-up slot,
 * then pass both to EnterCameras, which adds the five that the scenes share and leaves only the
 * play camera active. The close-ups hang on the bowler and the keeper, so those must already be in
 * the cast. Shot and throw cameras pair a coverage component with a follow rig, and the two meet
 * in a common subject object. The ball's streak and the drawing layers are handled here too.
 */
#include "scenes/match/match_cameras.h"

#include <utility>

#include "art/theme.h"
#include "bowling/computer_bowler.h"
#include "core/camera_numbers.h"
#include "fielding/wicket_keeper.h"
#include "platform/animation/animator.h"
#include "platform/animation/keyed_clip.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/ribbons.h"
#include "presentation/ball_coverage.h"
#include "presentation/camera_rigs.h"
#include "scenes/camera_props.h"
#include "scenes/match/match_cast.h"

namespace wickora {
namespace {

// The chase runs in behind a pace bowler, looking at a point ahead of him, and comes to rest in the delivery view just
// before he releases.
constexpr Vec3 kChaseStart{0, kDeliveryView.y, -48};
// How far ahead of the bowler, along z, the chase looks.
constexpr float kChaseLead = 11;
constexpr float kSpinMoveSeconds = 3;

// The batting scene's play camera rides a dolly, which the push-in runs to the end of its track.
constexpr float kDollyEnd = 12;
// The track is laid kDollyEnd behind its origin, so a dolly at 0 stands 12 units back and one at
// 12 stands on the origin.
constexpr float kDollyStart = 0;
constexpr float kPushInDamping = 0.05f;

constexpr Vec3 kSquareView{-38, 9, 0};
constexpr Vec3 kChest{0, 1.05f, 0};
constexpr float kCloseUpLens = 30;

// Wipes the streak off a ball that is only being carried or waved about.
class StreakInFlight final : public Component {
 public:
  void OnFrame() override {
    const Vec3 here = object().drawn_position();
    // The exchange stores the new position and returns the old one, which gives the distance
    // covered since the last frame.
    const float moved = glm::distance(here, std::exchange(last_seen_, here));
    // The limit is scaled by the frame time, so it is a speed and not a step: at 60 frames a
    // second a ball that moved less than about 0.13 units loses its streak.
    if (moved < kSlowestStreak * frame_time()) object().Get<TrailRenderer>()->Clear();
  }

 private:
  static constexpr float kSlowestStreak = 8;  // Units a second.
  Vec3 last_seen_{0};
};

SmoothCameraOrbit& AddChase(Object& camera, MatchCast& cast) {
  Object& target = cast.play_view.CreateChild("CameraTarget");
  target.FollowPose([bowler = cast.bowler] {
    Pose ahead{.position = kDeliverySubject};
    // A bowler at z -40 puts the target at -29. Once he is within 11 units of kDeliverySubject the
    // minimum holds the target there, and the camera comes to rest. Without a bowler the target
    // simply stays on that subject.
    if (bowler) ahead.position.z = std::min(ahead.position.z, bowler->object().position().z + kChaseLead);
    return ahead;
  });
  SmoothCameraOrbit& chase = camera.Add<SmoothCameraOrbit>();
  chase.target = target;
  // Distance and height are the differences between the delivery view and its subject, so an orbit
  // round the resting target ends in the delivery view.
  chase.distance = kDeliverySubject.z - kDeliveryView.z;
  chase.height = kDeliveryView.y - kDeliverySubject.y;
  chase.smoothRotation = false;
  return chase;
}

Object& AddShotCamera(Object& play_view) {
  Object& camera = AddCamera(play_view, "ShotCamera", kDeliveryView, kDeliverySubject, kDeliveryLens);
  Object& subject = play_view.CreateChild("ShotSubject");
  camera.Add<ShotCoverage>(subject, kDeliverySubject);
  camera.Add<CameraFollowPlayerTarget>().target = subject;
  return camera;
}

Object& AddThrowCamera(Object& play_view) {
  Object& camera = AddCamera(play_view, "ThrowCamera", kSquareView, Vec3(0), kCloseUpLens);
  Object& subject = play_view.CreateChild("ThrowSubject");
  camera.Add<ThrowCoverage>(subject);
  camera.Add<SmmothCameraFollow>().target = subject;
  return camera;
}

Object& AddCloseUp(Object& play_view, std::string name, Object& player, Vec3 offset) {
  Object& camera = AddCamera(play_view, std::move(name), offset, Vec3(0), kCloseUpLens);
  CameraFollowPlayerTarget& follow = camera.Add<CameraFollowPlayerTarget>();
  // A child of the player, so the target goes wherever he goes, 1.05 above his own origin.
  follow.target = player.CreateChild("Chest", kChest);
  follow.offset = offset;
  follow.smoothSpeed = 1;
  return camera;
}

// The two scenes differ only in the first camera and the last.
void EnterCameras(MatchCast& cast, Object& play_camera, Object& run_up_camera) {
  Object& view = cast.play_view;
  Object& square = AddCamera(view, "SquareCamera", kSquareView, Vec3(0), kCloseUpLens);
  square.Add<SmmothCameraFollow>();

  // kRunUpCamera serves as the highest number. A camera numbered after it would fall outside the
  // list.
  cast.cameras.resize(kRunUpCamera + 1);
  cast.cameras[kPlayCamera] = play_camera;
  cast.cameras[kShotCamera] = AddShotCamera(view);
  cast.cameras[kBowlerCamera] = AddCloseUp(view, "BowlerCamera", cast.bowler->object(), {-6, 1.2f, 6});
  cast.cameras[kSquareCamera] = square;
  cast.cameras[kThrowCamera] = AddThrowCamera(view);
  cast.cameras[kKeeperCamera] = AddCloseUp(view, "KeeperCamera", cast.keeper->object(), {-7, 1.2f, -6.5f});
  // In the batting scene this slot holds the aiming camera, since there the chase rides on the
  // play camera.
  cast.cameras[kRunUpCamera] = run_up_camera;
  // Each slot is dereferenced, so all must be filled before this loop.
  for (const Ref<Object>& camera : cast.cameras) camera->SetActive(camera.get() == &play_camera);

  // Once the ball is in the field, the marker is only a blot on the pitch.
  DrawOnLayer(*cast.marker, MatchLayer::Marker);
  // The play camera and the run-up camera are not in this list and go on showing the marker.
  for (const int number : {kShotCamera, kBowlerCamera, kSquareCamera, kThrowCamera, kKeeperCamera}) {
    HideFrom(*cast.cameras[number], MatchLayer::Marker);
  }
}

}  // namespace

void HighlightBall(Object& ball) {
  // Scales whatever value is there, so a second call on the same ball would enlarge it again, to
  // 1.96 times. The ball needs its MeshRenderer beforehand.
  ball.Get<MeshRenderer>()->least_screen_share *= 1.4f;
  TrailRenderer& streak = ball.Add<TrailRenderer>();
  streak.seconds = 0.35f;
  streak.width = 0.22f;
  streak.color = theme::kGold;
  // Looks for the TrailRenderer on its own object each frame, so it belongs only on a ball that
  // has been given one.
  ball.Add<StreakInFlight>();
}

void DrawOnLayer(Object& object, MatchLayer layer) {
  // An object that draws nothing keeps its layer, but its children are still visited. Children
  // added after the call are not moved.
  if (object.Get<MeshRenderer>()) object.layer = static_cast<int>(layer);
  for (Object* child : object.children()) DrawOnLayer(*child, layer);
}

// Clears one bit and leaves the others: Marker is 19, so bit 19 goes. Layer numbers have to stay
// below 32.
void HideFrom(Object& camera, MatchLayer layer) { camera.Get<Camera>()->layers &= ~(1u << static_cast<int>(layer)); }

BattingCameraRigs AddBattingCameras(MatchCast& cast) {
  // Chosen so that origin plus kPaceCameraStart gives the height and z of kChaseStart. Zeroing x
  // keeps the track on the centre line.
  const Vec3 origin = (kChaseStart - BallThrowScript::kPaceCameraStart) * Vec3(0, 1, 1);
  Object& track = cast.play_view.CreateChild("CameraTrack", origin - kForward * kDollyEnd);
  Object& dolly = track.CreateChild("CameraDolly", kForward * kDollyStart);
  SmoothCameraOrbit1BAT& push_in = dolly.Add<SmoothCameraOrbit1BAT>();
  push_in.damping = kPushInDamping;

  const Vec3 spin_start = origin + BallThrowScript::kSpinCameraStart;
  // Both keys look at the same subject, so the camera glides from `start` to the delivery view in
  // three seconds with its aim held. The keys take `origin` as their base because this camera
  // hangs on the dolly; the bowling scene's hangs on the play view and passes zero.
  const auto spin_move = [&](Vec3 start) {
    return std::vector{KeyOfView(0, start, kDeliverySubject, origin),
                       KeyOfView(kSpinMoveSeconds, kDeliveryView, kDeliverySubject, origin)};
  };
  Object& camera = AddCamera(dolly, "Main Camera", spin_start * Vec3(0, 1, 1), kDeliverySubject, kDeliveryLens);
  // Shifted only after it was aimed from the centre line, so it moves aside without turning.
  camera.SetLocalPosition(camera.local_position() + Vec3(BallThrowScript::kPaceCameraStart.x, 0, 0));
  // A pace bowler sets it going; a spinner who opens the innings has the camera's moves alone.
  SmoothCameraOrbit& chase = AddChase(camera, cast);
  chase.SetEnabled(false);
  // The left-hand move is the same one mirrored: a start at x 2 becomes x -2, with height and
  // depth unchanged.
  Animator& animation = AddCameraMoves(
      camera, {{"SpinPlay", spin_move(spin_start)}, {"SpinPlayLeft", spin_move(spin_start * Vec3(-1, 1, 1))}});

  EnterCameras(cast, camera, AddCamera(cast.play_view, "AimingCamera", kAimingView, kAimingSubject, kDeliveryLens));
  return {chase, animation, push_in};
}

Animator& AddBowlingCameras(MatchCast& cast) {
  const PoseKey aiming = KeyOfView(0, kAimingView, kAimingSubject, Vec3(0));
  const PoseKey delivery = KeyOfView(kSpinMoveSeconds, kDeliveryView, kDeliverySubject, Vec3(0));
  Object& camera = AddCamera(cast.play_view, "Main Camera", kAimingView, kAimingSubject, kDeliveryLens);
  // Move2 and Move2Left have the same keys, so either name plays the same move. Initial has a
  // single key and just holds the aiming view.
  Animator& animation =
      AddCameraMoves(camera, {{"Initial", {aiming}}, {"Move2", {aiming, delivery}}, {"Move2Left", {aiming, delivery}}});

  Object& run_up = AddCamera(cast.play_view, "RunUpCamera", kChaseStart, kDeliverySubject, kDeliveryLens);
  // The chase is not disabled here as it is in the batting scene. It sits on a camera of its own,
  // which EnterCameras leaves inactive.
  AddChase(run_up, cast);

  EnterCameras(cast, camera, run_up);
  return animation;
}

}  // namespace wickora
