#pragma once

#include <string_view>

#include "core/teams.h"
#include "platform/animation/animator.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace wickora {

// What a figure wears and carries.
enum class Outfit {
  Fielder,     // cap
  Bareheaded,  // bowlers, and everyone at the anthems
  Batsman,     // helmet, pads, gloves and bat
  Keeper,      // cap, short pads and gauntlets
  Umpire,      // hat, and his own clothes whatever the kit
};

// Clothes, for TeamKit::dress.
TextureRef DressTexture(const KitColours& colours);
// Caps, helmets, pads, gloves and bats, for TeamKit::kit.
TextureRef KitTexture(const KitColours& colours);
// Face, hair and arms, for FigureSetup::skin.
TextureRef SkinTexture(int look);

// The two materials that a side shares. Give them new textures and every figure of that side changes.
struct TeamKit {
  MaterialRef kit;
  MaterialRef dress;
};
TeamKit MakeTeamKit(const KitColours& colours);

struct FigureSetup {
  Outfit outfit = Outfit::Fielder;
  std::string_view moves;  // a state machine of assets/clips
  TeamKit kit{};           // none: whites
  int look = 0;            // any number: picks skin, hair and beard
  MaterialRef skin{};      // in place of the look's, for a figure whose skin is to change
};

// The parts of a figure that a scene wires up. The sockets follow the pose, and take children such as a held ball.
struct Figure {
  Animator& animator;
  Object& model;     // all that is drawn, sockets included
  Object& headgear;  // hide it to bare the head
  Object& left_hand;
  Object& right_hand;
  Object& ball;  // where a ball is held
  Object& bat;   // the middle of the blade
};

// Makes `body` a cricketer, 1.85 tall at scale 1, standing on its origin and facing its +z. The animator goes on `body`
// itself and the model becomes its next child. A negative x scale makes him left-handed.
Figure MakeFigure(Object& body, const FigureSetup& setup);

// A state machine of assets/clips. Throws std::invalid_argument for an unknown name.
StateMachineRef FigureMoves(std::string_view name);

// Where a bowler of scale 1.2 starts, facing +z, for his hand to reach the release point. The left-arm pace bowler is
// mirrored; the left-arm spinner has a clip of his own.
inline constexpr Vec3 kPaceStartRightArm{-1.05f, 0, -22};
inline constexpr Vec3 kPaceStartLeftArm{0.8f, 0, -22};
inline constexpr Vec3 kSpinStartRightArm{-1.05f, 0, -13};
inline constexpr Vec3 kSpinStartLeftArm{0.8f, 0, -13};

}  // namespace wickora
