#pragma once

#include "core/ground.h"
#include "platform/render/material.h"
#include "platform/scene/scene.h"

// The things on the field that are not people. Each function gives an object its looks, and nothing else.
namespace wickora {

class Animator;

// White for limited overs, the default; red for the long game.
enum class BallColor { Red, White };
TextureRef BallTexture(BallColor color);

// The one material of every ball in this game: a new texture here changes them all.
MaterialRef BallMaterial(Engine& engine);

// A ball with its shadow. Far from the camera it is drawn larger than it is, so that it can always be seen.
void AddBallLook(Object& ball);

inline constexpr Vec3 kWicketSize{0.35f, ground::kStumpsHeight, 0.08f};

// Three stumps and two bails, standing on the object's position. "Bold" knocks them toward the object's +z (the state
// "StumpAnim_02"), and "ReBuild" stands them up again.
Animator& AddStumpsLook(Object& stumps);

// The ring that shows where the ball will pitch, lying flat.
void AddMarkerLook(Object& marker);

// A cup 1 high, standing on the object's position.
void AddTrophyLook(Object& trophy);

// The toss coin, 1 across, lying flat with heads up.
void AddCoinLook(Object& coin);

}  // namespace wickora
