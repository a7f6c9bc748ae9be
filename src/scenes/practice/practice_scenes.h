#pragma once

namespace wickora {

class Scene;

// Batting against the practice bowler, with the stroke drill between his deliveries.
void BuildBattingPractice(Scene& scene);
// The same without the drill.
void BuildBattingPracticeVr(Scene& scene);
void BuildBowlingPractice(Scene& scene);

}  // namespace wickora
