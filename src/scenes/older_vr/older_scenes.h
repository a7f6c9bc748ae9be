#pragma once

// The scenes of the game-pad match.
namespace wickora {

class Scene;

void BuildVrMenu(Scene& scene);
void BuildBattingVr(Scene& scene);
void BuildBowlingVr(Scene& scene);

}  // namespace wickora
