/*
 * Builds the three ball templates from one recipe. Delivered and struck balls share a builder and
 * differ in name, body and bat flag; the thrown one gets only a tag and its look.
 */
#include "bowling/ball_templates.h"

#include "bowling/ball.h"
#include "bowling/ball_bodies.h"

namespace wickora {
namespace {

Template PlayedBall(std::string name, const BodyDefinition& body, bool struck, const BallRecipe& recipe) {
  // The body and recipe are captured by copy, so they may go once the template is made, but the
  // judge is copied as a pointer.
  return {std::move(name), [=](Object& ball) {
            ball.SetTag("Ball");
            ball.Add<Body>(body);
            ball.Add<BallScript>(recipe.judge).HittedWithBat_ = struck;
            if (recipe.dress) recipe.dress(ball);
            if (recipe.equip) recipe.equip(ball);
          }};
}

Template ThrownBall(const BallRecipe& recipe) {
  return {"Ball for Throw", [dress = recipe.dress](Object& ball) {
            ball.SetTag("FakeBall");
            if (dress) dress(ball);
          }};
}

}  // namespace

BallTemplates MakeBallTemplates(const BallRecipe& recipe) {
  return {.delivered = PlayedBall("Ball", kDeliveredBody, false, recipe),
          .struck = PlayedBall("Ball Played", kStruckBody, true, recipe),
          .thrown = ThrownBall(recipe)};
}

}  // namespace wickora
