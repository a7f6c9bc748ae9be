#pragma once

#include <array>
#include <vector>

#include "core/words.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class WicketKeeperScript;

// The shot model: turns an intention into a stroke and a stroke into a launch, and mirrors the batting end for a
// left-hander. Lines are measured from this component's own object.
class OneCommonScript final : public Component {
 public:
  using LaunchPoints = std::array<Ref<Object>, 6>;

  struct Links {
    Link<Object> batsman_;
    LaunchPoints NewBallSpwanPoints_;
    Link<Object> BallPitchingPoint_;
    // Practice has neither a keeper nor a field.
    Ref<WicketKeeperScript> Keeper_;
    std::vector<Ref<Object>> Fielders_;
  };
  Wiring<Links> links{this};

  // The stroke for the present pitching spot. A positive direction is the off side. A swinging ball has none.
  ShotName DecideTheShot(float SwipeDirectio, bool SameHands,
                         BallSwingingKinds BallStatus = BallSwingingKinds::Straight);
  // Aims the launch point of a stroke clip's direction index and returns it.
  Object& GetThisDirectionOfShot(int index, bool LofPressed);
  float GetTheForceOverBall(TimingGrade grade);

  // Records where the fielders stand and gives the striker his mark.
  void SetPos();
  void BattingHandSetting(BattingHand hand);
  void SetKeeperUpAndFar(BattingHand hand);
  void ResetAllFielders();

 private:
  // Mirrors the striker and the field across the pitch.
  void UltaKrDo();

  std::vector<Vec3> IniPos_;
};

}  // namespace wickora
