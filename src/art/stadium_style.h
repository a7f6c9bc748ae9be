/*
 * Gives the colours, floodlight glow and lighting of three stadiums, from noon to dusk, as
 * constants to be picked by index.
 */
#pragma once

#include <array>

#include "platform/render/sunlight.h"

namespace wickora {

// What sets one stadium apart from another.
struct StadiumStyle {
  Color grass;
  Color accent;  // Walls, seats and trim.
  Color roof;
  Color zenith, sky, horizon;
  Color cloud;
  float floodlight_glow;
  Lighting lighting;
};

// Values meet fields by position and the first seven are colours, so swapping two colour fields of
// StadiumStyle still compiles but recolours these entries. Noon's {} leaves Lighting at its own
// defaults.
inline constexpr std::array<StadiumStyle, 3> kStadiumStyles{{
    // Noon.
    {Rgb(0x5a9f36), Rgb(0x1b4a9b), Rgb(0xf4f6f8), Rgb(0x2468c8), Rgb(0x62aaee), Rgb(0xd3e9f8), kWhite, 0, {}},
    // Late afternoon.
    {Rgb(0x659f33),
     Rgb(0x8f2436),
     Rgb(0xfaeedb),
     Rgb(0x3a6cb8),
     Rgb(0x8db6e0),
     Rgb(0xffe0b0),
     Rgb(0xfff0dc),
     0.25f,
     {.to_sun = {0.7f, 0.55f, -0.45f}, .sun = {0.66f, 0.55f, 0.36f}, .sky = {0.62f, 0.62f, 0.68f}}},
    // Dusk, under the lights.
    {Rgb(0x4c9c3c),
     Rgb(0x0d6f78),
     Rgb(0xb9c3dc),
     Rgb(0x111a4a),
     Rgb(0x45458f),
     Rgb(0xf29a72),
     Rgb(0xc98fae),
     1,
     {.to_sun = {-0.4f, 0.85f, -0.4f},
      .sun = {0.46f, 0.46f, 0.44f},
      .sky = {0.54f, 0.56f, 0.68f},
      .ground = {0.40f, 0.44f, 0.46f}}},
}};

}  // namespace wickora
