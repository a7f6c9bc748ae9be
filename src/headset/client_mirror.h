#pragma once

#include <array>
#include <string_view>

#include "core/words.h"
#include "platform/scene/object.h"

namespace wickora {

class DotBallView;
class GameManagerHTC;
class TextMesh;
class WireFields;

// Plays the client's match over again here. A counter acts only when it has grown, so each event takes effect once
// however many messages are lost or repeated.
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

  // The last value of each of the client's counters that has been acted on.
  struct Counters {
    int BallReadyCount_ = 0;
    int BallsPlayedCounter_ = 0;
    int ResetCounter_ = 0;
    int WideBallCounter_ = 0;
    int CountFours_ = 0;
    int CountSixes_ = 0;
    int CountDotsBalls_ = 0;
    int CountSingles_ = 0;
    int CountDoubles_ = 0;
    int CountTriples = 0;
    int WicketOutBatsmen_ = 0;
    int BowlerCatchOutCount_ = 0;
    int FielderCatchCount = 0;
    int OverChangedCounter_ = 0;
  };

  // The most that the client's counters can reach in one innings of the match.
  struct InningsReach;

  GameManagerHTC& manager() const { return *links->gameManager_; }

  void Apply(const WireFields& message);
  void GetPositionAndrotations(const WireFields& message);
  void CheckGameStarted(bool started);
  void CheckBallReadCount(int balls_readied);
  void SetBallPitchPosition(Vec3 spot);
  void SetSpeedOfBall(const WireFields& message);
  void SetBallData(const WireFields& hit, const InningsReach& reach);
  void CheckReset(int resets);
  void SetOtherThings(const WireFields& score, const InningsReach& reach);
  void ApplyRunsAndBalls(const WireFields& score, const InningsReach& reach);
  void ApplyDismissalsAndOver(const WireFields& score);

  void CallWide(std::string_view side);
  void LoseWicket(int wickets);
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
