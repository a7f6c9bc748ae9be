#pragma once

// The scenes of a two-device match.
namespace wickora {

class MatchPanels;
class Scene;
struct MatchCast;

void BuildLobbyScene(Scene& scene);
void BuildSecondInningScene(Scene& scene);

// Adds what a two-device innings has beyond the batting scene, once that is wired.
void WireDuel(MatchCast& cast, MatchPanels& panels);

}  // namespace wickora
