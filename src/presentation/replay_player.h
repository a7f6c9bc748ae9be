#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class Camera;
class ReplayRecord;

// Shows what its recorders captured, one frame at each physics step, with the replay's cameras and slow motion.
class ReplayPlayer final : public Component {
 public:
  enum View { kBowlerView, kWicketView, kLeftBoundaryView, kRightBoundaryView, kOverview, kViewCount };

  struct Links {
    std::array<Link<Camera>, kViewCount> ReplaySystemCameras_;
    // Its kind chooses the cameras, and the skip button and a run-out's ending go by its frames.
    Link<ReplayRecord> replayRecord_;
    Link<Object> ReplayImage_;  // Tells the viewer that this is a replay.
    std::function<bool()> ball_went_left;
    // Hands the match back to its manager: once, a second after a replay has ended.
    std::function<void()> GoGameMode;
  };
  Wiring<Links> links{this};

  // The most frames that each of its recorders keeps.
  int max_lenght = 100;

  // Registers a recorder, and switches every recorder on.
  void Ekle(ReplayRecord& recorder);

  // Starts playback. "WicketOut", "Four", "Six", "CatchOut" and "RunOut" each have their cameras.
  void StartReplay(std::string_view OutWay_);
  // Goes back to the first frame.
  void Replay();
  void ExitReplay();
  // Leaves the replay, forgets the recorders and puts the cameras back.
  void Reset();
  bool replaying() const { return Replay_; }

  void ALLCamerasDeactivate();
  // Slow motion for a second.
  void SlowDownTheSpeed();

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  void ShowReplay();
  void EndReplay();
  void CutTo(View view);
  void ActiveBoundaryCameras();
  void ResetPositionsOfCameras();
  Object& CameraObject(View view) const;

  std::vector<Ref<ReplayRecord>> replay_records;
  std::vector<Pose> camera_start_poses_;
  bool Replay_ = false;
  bool RunOut_ = false;
  int BallDifVal_ = 0;  // Frames left in a run-out's replay.
};

// The replay's skip button.
class ReplayManager final : public Component {
 public:
  struct Links {
    Link<ReplayPlayer> replay_Player;
  };
  Wiring<Links> links{this};

  // Jumps to the last frame, which ends the replay at its next step. Further presses find none to skip.
  void SkipBtnFunc();
};

}  // namespace wickora
