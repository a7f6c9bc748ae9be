#pragma once

namespace wickora {

class Scene;

// The two innings of a match. Opened without the menu, they play the stored teams.
void BuildBattingScene(Scene& scene);
void BuildBowlingScene(Scene& scene);

}  // namespace wickora
