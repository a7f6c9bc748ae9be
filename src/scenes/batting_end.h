#pragma once

#include "art/figure.h"
#include "batting/batsman.h"
#include "batting/shot_model.h"

namespace wickora {

// The man on strike, before he is given a mind: his figure and body, and the shot model with its launch points.
struct BattingEnd {
  Object& batsman;  // Named and tagged "Batsman".
  Figure figure;
  OneCommonScript& shot_model;
  OneCommonScript::LaunchPoints launch_points;
};

BattingEnd BuildBattingEnd(Scene& scene, const TeamKit& kit);

// Gives a batting component on `end.batsman` its bat, its sound and its clips' events.
void EquipBatsman(Batsman& batsman, const BattingEnd& end, const Template& struck_ball);

}  // namespace wickora
