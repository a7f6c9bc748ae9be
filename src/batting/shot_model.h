#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "batting/timing.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class WicketKeeperScript;
enum class BattingHand;

// The shot model: turns an intention into a stroke and a stroke into a launch, and mirrors the batting end for a
// left-hander. Lines are measured from this component's own object.
class OneCommonScript final : public Component {
 public:
  static constexpr Vec3 kStrikerMark{0.44f, 0, 7.17f};
  static constexpr float kStrikerScale = 1.5f;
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

  // The stroke for the present pitching spot, or "" for none. A positive direction is the off side.
  std::string_view DecideTheShot(float SwipeDirectio, bool SameHands);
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
