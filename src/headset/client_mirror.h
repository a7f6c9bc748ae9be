#pragma once

#include <array>
#include <string_view>

#include "core/words.h"
#include "headset/game_data.h"
#include "platform/scene/object.h"

namespace wickora {

class DotBallView;
class GameManagerHTC;
class TextMesh;

// Plays the client's match over again here. A counter acts only when it has grown, so each event takes effect once
// however many messages are lost or repeated; and it follows the client's stream, so one wild message does not stop it.
class ClientMirror final : public Component {
 public:
  // The wagon wheel's colours: one, two and three runs, four, six.
  static constexpr std::array kLineRendererColors{Rgb(0xffffff), Rgb(0x5cc8ff), Rgb(0xc58bff), Rgb(0xffd21f),
                                                  Rgb(0xff4757)};

  struct Links {
    Link<GameManagerHTC> gameManager_;
    Link<DotBallView> dot_ball_view;
    Link<Object> CameraEye_;
    Link<Object> RightController_;
    Link<Object> ParentOfWeagonWheelRend_;
    Link<TextMesh> runs_text;  // Seen with the wagon wheel.
  };
  Wiring<Links> links{this};

  float LerpPosSpeed = 14;  // Of the remaining way, a second.
  float LerpRotSpeed = 14;

  // A field that does not parse ends the message there; what came before it has taken effect.
  void UpdateGamePlayData(std::string_view message);
  // Eases the player's head and hand toward where the client has them.
  void CopyPisitions();

  void OnCreate() override;

 private:
  struct Stance {
    Vec3 position;
    Vec3 angles;
  };

  // Off the bat, from the running or over the rope, and one more for a wide.
  static constexpr int kMostRunsADelivery = 7;

  // Each of the client's counters, with the most that one delivery adds to it.
  struct Counters {
    StreamedCounter BallReadyCount_{1};
    StreamedCounter BallsPlayedCounter_{1};
    StreamedCounter ResetCounter_{1};
    StreamedCounter CountScore_{kMostRunsADelivery};
    StreamedCounter WideBallCounter_{1};
    StreamedCounter TotalWcketsFall_{1};
    StreamedCounter CountFours_{1};
    StreamedCounter CountSixes_{1};
    StreamedCounter CountOvers_{1};
    StreamedCounter CountDotsBalls_{1};
    StreamedCounter CountSingles_{1};
    StreamedCounter CountDoubles_{1};
    StreamedCounter CountTriples{1};
    StreamedCounter WicketOutBatsmen_{1};
    StreamedCounter BowlerCatchOutCount_{1};
    StreamedCounter FielderCatchCount{1};
    StreamedCounter OverChangedCounter_{1};
  };

  GameManagerHTC& manager() const { return *links->gameManager_; }

  void Apply(const WireFields& message);
  void GetPositionAndrotations(const WireFields& message);
  void CheckGameStarted(bool started);
  void CheckBallReadCount(const WireFields& message);
  void SetBallPitchPosition(Vec3 spot);
  void SetSpeedOfBall(const WireFields& message);
  void SetBallData(const WireFields& hit);
  void CheckReset(const WireFields& message);
  void SetOtherThings(const WireFields& score);
  struct RunsAndBalls;
  void ApplyRunsAndBalls(const WireFields& score);
  bool AdmitsRunsAndBalls(const WireFields& score, const RunsAndBalls& heard);
  void TakeRunsAndBalls(const WireFields& score, const RunsAndBalls& heard);
  void ApplyDismissalsAndOver(const WireFields& score);

  void CallWide(std::string_view side);
  void LoseWicket();
  void ScoreBoundary(UmpireDecision boundary);
  void ScoreRuns(int runs);
  void DrawLineRenderer(int line_type);
  void ShowScoreView(int runs);
  void LerpPosition(Object& object, const Stance& target) const;

  Stance head_{};
  Stance hand_{};
  Counters applied_;
  bool setTargetOnce_ = false;
};

}  // namespace wickora
