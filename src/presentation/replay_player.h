#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class ReplayRecord;

// Shows what its recorders captured, one frame at each physics step, with the replay's cameras and slow motion: the
// bowler's last strides, the stroke slowed down, and then wherever the ball went.
class ReplayPlayer final : public Component {
 public:
  enum View { kBowlerView, kWicketView, kLeftBoundaryView, kRightBoundaryView, kOverview, kViewCount };

  struct Links {
    std::array<Link<Object>, kViewCount> ReplaySystemCameras_;
    std::vector<Ref<ReplayRecord>> recorders;
    Link<ReplayRecord> replayRecord_;  // The ball's, by whose frames the replay is cut.
    Link<Object> doubles;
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
  void RecordNewBall();
  // The boundary or the wicket has just happened. Recording goes on for so many seconds more.
  void MarkTheMoment(float seconds_more);

  // Starts playback of a "WicketOut", "Four", "Six", "CatchOut" or "RunOut". False, and nothing happens, for any
  // other word or when no ball was recorded.
  bool StartReplay(std::string_view word);
  // Goes back to the beginning of what is being replayed.
  void Replay();
  // Holds the picture, and then hands over.
  void EndReplay();
  // Leaves the replay at once, without handing over.
  void ExitReplay();
  void Exit() { ExitReplay(); }
  // Does that and empties the recorders.
  void Reset();
  // Each camera gets back the pose and the lens that it started with.
  void ResetPositionsOfCameras();

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  // Numbers of frames.
  struct Cues {
    int first = 0;
    int stroke = 0;  // The ball is nearing the batsman.
    int moment = 0;
    int last = 0;
  };

  struct CameraStart {
    Pose pose;
    float field_of_view = 0;
  };

  void ShowReplay();
  void Direct(int frame);
  void FollowTheBall();
  void CloseInOnTheWicket();
  void SlowDownTheSpeed();
  void MakeActualSpeed();
  void ActiveBoundaryCameras();
  void CutTo(View view);
  void ALLCamerasDeactivate();

  std::vector<Ref<ReplayRecord>> replay_records;
  std::array<CameraStart, kViewCount> StartPositionsOfCameras_{};
  std::string OutWay_;
  Cues cues_;
  int frames_since_moment_ = 0;
  View view_ = kBowlerView;
  float speed_ = 1;
  bool Replay_ = false;
};

// The replay's skip button.
class ReplayManager final : public Component {
 public:
  struct Links {
    Link<ReplayPlayer> replay_Player;
  };
  Wiring<Links> links{this};

  // Further presses find no replay to skip.
  void SkipBtnFunc() { links->replay_Player->EndReplay(); }
};

// A camera on the boundary that pans and zooms to keep the ball's double, and the ground beneath it, in the picture.
class BoundaryCoverage final : public Component {
 public:
  explicit BoundaryCoverage(Object& ball) : ball_(ball) {}

  bool close_up = false;

  void OnEnable() override;
  void OnDisable() override { close_up = false; }
  void OnLateFrame() override;

 private:
  void Aim(float share);

  Ref<Object> ball_;
  Vec3 subject_{0};
  float half_picture_ = 0;
};

// Placed for a right-hander, it crosses the pitch for a left-hander, and so never looks at the striker's back.
class OffSideCamera final : public Component {
 public:
  explicit OffSideCamera(Object& striker) : striker_(striker) {}

  void OnEnable() override;

 private:
  Ref<Object> striker_;
};

}  // namespace wickora
