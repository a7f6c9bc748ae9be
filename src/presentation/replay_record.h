#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/animation/animator.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class ReplayPlayer;

enum class Game_Modes { PLAY, STOPRECORDING, PAUSE, RECORD, REPLAY, Slider, Exit };

// The one replay mode that all recorders and players share: `engine().Shared<Game>()`.
struct Game {
  Game_Modes Game_Mode = Game_Modes::PLAY;
};

// What a recorder records, which decides how its double is shown.
enum class ReplayKind { Batsman, Bowler, Ball, Stump, NonStriker, Keeper, Fielder, Umpire };

// The last trigger that an actor fired.
struct AnimationRecord {
  std::string name;
};

// An actor at one physics step.
struct Frame {
  Vec3 pos{0};
  Quat rot = kNoRotation;
  Vec3 Scale{1};
  AnimationRecord animation_records;
  // Where his clips had got to. It puts right a double who has joined late or missed a trigger.
  Playback playback;
  float clip_speed = 1;
  // He holds the ball or, for the ball's own recorder, there is one. Its frames stay in step with everyone else's.
  bool has_ball = false;
};

// Records the actor on whose object it sits (the ball's recorder finds its ball), and plays that back on a double.
class ReplayRecord final : public Component {
 public:
  explicit ReplayRecord(ReplayKind kind) : NameOfThisObject_(kind) {}

  const ReplayKind NameOfThisObject_;
  Ref<ReplayPlayer> replay_Player;  // Without one it never records.
  Ref<Object> FakeTransform;        // The double.
  // Shown while the actor holds the ball, and its like on the double; for the ball's recorder, the double itself.
  Ref<Object> ball_in_hand;
  Ref<Object> doubles_ball;

  // Registers with the player until the next reset, and switches every recorder on.
  void StartRecording();
  // Switches every recorder off.
  void StopRecording();

  // Keeps a trigger that the actor has fired, while recording.
  void AddNewAnimation(std::string_view Anim_name);

  // Forgets the ball just played.
  void Reset();

  // Shows the next frame on the double. False when there is none left.
  bool Play();
  // Carries the double that share of the way to the next frame, which keeps slow motion smooth.
  void Glide(float share);
  void Freeze();

  int Lenght() const { return static_cast<int>(frames.size()); }
  const std::deque<Frame>& recorded() const { return frames; }
  int GetFrame() const { return frame_index; }
  void SetFrame(int value) { frame_index = value; }

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  bool IsRecording() const;
  Frame Sample();
  const Frame* Get_Frame();
  void SetPositionAndScale(const Frame& frame);
  void Animate(Animator& animator, const Frame& frame);

  std::deque<Frame> frames;
  AnimationRecord anim_record;
  int frame_index = -1;
  std::string PreviousAnimation_;
  Ref<Animator> anim_;
  Ref<Object> ball_;
};

// Fires a trigger and hands it to the recorder on the animator's object or its parents, if there is one.
void FireAndRecord(Animator& animator, std::string_view trigger);

}  // namespace wickora
