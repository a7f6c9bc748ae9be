#pragma once

#include "art/stadium_style.h"
#include "platform/render/mesh_builder.h"

// The shapes of everything between the rope and the stadium's outer wall.
namespace wickora {

// The (radius, height) of the top of each pavilion's big screen, where a flag flies.
inline constexpr Vec2 kFlagpoleFoot{89.8f, 33};

// Walls, roofs, pavilions, sight screens and floodlight towers, coloured by their vertices.
void BuildStands(MeshBuilder& mesh, const StadiumStyle& style);

// The slopes of seats. One crowd picture spans `cell` in texture coordinates.
void BuildLowerTier(MeshBuilder& mesh, Vec2 cell);
void BuildUpperTier(MeshBuilder& mesh, Vec2 cell);

// The faces that take a board's texture: by the rope, and between the tiers.
void BuildBoundaryBoards(MeshBuilder& mesh);
void BuildBalconyBoards(MeshBuilder& mesh);

// The faces of the pavilions' big screens, which take a poster.
void BuildBigScreens(MeshBuilder& mesh);

// The floodlights' lamps, and a card in front of each bank of them for its glare.
void BuildFloodlightLamps(MeshBuilder& mesh);
void BuildFloodlightGlare(MeshBuilder& mesh);

}  // namespace wickora
