#pragma once

#include <functional>

#include "platform/scene/scene.h"

namespace wickora {

class BallJudge;

// The three balls of a scene.
struct BallTemplates {
  // "Ball", tagged "Ball": what a bowler releases.
  Template delivered;
  // "Ball Played", tagged "Ball": replaces the delivered ball at the bat. It is dynamic, has `HittedWithBat_` set and
  // the struck ball's bounciness, and only wants its impulse.
  Template struck;
  // "Ball for Throw", tagged "FakeBall": has no body, and is moved by its thrower.
  Template thrown;
};

struct BallRecipe {
  BallJudge* judge = nullptr;
  // Gives a ball its look.
  std::function<void(Object&)> dress;
  // Adds a scene's further components to a delivered or struck ball. Optional.
  std::function<void(Object&)> equip;
};

BallTemplates MakeBallTemplates(const BallRecipe& recipe);

}  // namespace wickora
