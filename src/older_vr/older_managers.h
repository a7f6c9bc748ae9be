#pragma once

#include <array>

#include "older_vr/older_innings.h"

namespace wickora {

class AutomaticBowlingOld;
class AutomaticSpinBowling;
class BallThrowScriptOld;
class Button;
class MoveMarkerVR;
class Slider;
class WanderingSpot;

// The innings in which the player bats: he places his batsman and calls the bowler in.
class VRGameManager final : public OlderInnings {
 public:
  VRGameManager() : OlderInnings(/*player_bats=*/true) {}

  struct Links {
    Link<BallThrowScriptOld> bowler;
    Link<WanderingSpot> movingSpot_;
    Link<Object> ready_prompt;  // Shows while the bowler waits to be called.
  };
  Wiring<Links> links{this};

  float MoveSpeed_ = 1.5f;  // Units a second.

  // Whether the bowler is at his mark, and may be called in.
  void SetCouldRun(bool could_run);
  void LockPitchingSpot();
  OlderBowler& bowler() const override;

  void OnStart() override;
  void OnFrame() override;

 private:
  void ResetExtraFunc() override;
  void ResetBasman();
  void PlaceBatsman();

  bool CouldRun_ = false;
};

// The innings in which the player bowls: he chooses pace or spin, the speed, the swing and the spot.
class BowlingManagerVR final : public OlderInnings {
 public:
  BowlingManagerVR() : OlderInnings(/*player_bats=*/false) {}

  struct Links {
    Link<AutomaticBowlingOld> autoBowl_;
    Link<AutomaticSpinBowling> autoSpinBowl_;
    Link<Object> BowlerBody_;  // The pace bowler's.
    Link<MoveMarkerVR> markerDrag_;
    Link<Slider> slider_;
    Link<Slider> SwingSlider_;
    Link<Text> SpeedValueText_;
    std::array<Link<Button>, 2> BowlingTypeBtns_;  // Pace, spin.
    Link<Object> ready_prompt;                     // Shows while he aims.
  };
  Wiring<Links> links{this};

  // The computer's batsman may shuffle into line. He clears it when he is there.
  bool PlayerCouldAdjustPoition_ = false;

  void FastBowlerFunc() { ChooseBowler(/*spin=*/false); }
  void SpinBowlerFunc() { ChooseBowler(/*spin=*/true); }
  // The spot is fixed: the chosen bowler runs in.
  void ReadyButtonFunc();
  // Hides the pace bowler for his follow-through, which would fill the player's view of the ball.
  void DeactiveBody();
  void BowlerCelebration();
  // Ends the ball.
  void ResetBowler() { ResetForNewBall(); }
  // Takes the ball off the field, if there is one, and ends it.
  void WicketHited();
  OlderBowler& bowler() const override;

  void OnStart() override;
  void OnFrame() override;

 private:
  void ResetExtraFunc() override { ExtraResetFunc(); }
  void ExtraResetFunc();
  void MakeMarkerStatic();
  void WorkDeskByPad();
  void ChooseBowler(bool spin);
  void SetAiming(bool aiming);

  bool spin_chosen_ = false;
  bool spinner_is_on_ = false;
  float Bowlspeed_ = 0;  // The km/h shown.
};

// On the bowling player's marker: the stick moves it over the pitch, one way at a time, and a button fixes it.
class MoveMarkerVR final : public Component {
 public:
  struct Links {
    Link<BowlingManagerVR> bowlerManager_;
    Link<Object> ring;
  };
  Wiring<Links> links{this};

  float speed_ = 2;  // Units a second.

  void ResetFunc();
  // Back to a good length, unless the spot is fixed.
  void Centre();
  void OnFrame() override;

 private:
  Vec3 Push() const;

  bool StopMarker_ = false;
  bool press_is_spent_ = false;  // The button is still down from ending the last ball.
};

}  // namespace wickora
