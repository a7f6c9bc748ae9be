#pragma once

#include <functional>

#include "match/match_panels.h"
#include "scenes/match/match_cast.h"

// The interface of a match scene, apart from the player's controls.
namespace wickora {

class BatsmanOutStats;

// The score bar along the bottom of the screen.
Object& AddScoreBar(MatchCast& cast, Object& screen);
// The captions over the intro and over the batsman's walk back; a tap anywhere calls `skip`.
void AddIntroCaption(MatchCast& cast, std::function<void()> skip);
BatsmanOutStats& AddOutCard(MatchCast& cast, std::function<void()> skip);
// A tap anywhere on the umpire's view calls `tap`.
void AddUmpireViewTap(Object& umpire_view, std::function<void()> tap);
// The replay's marker and its skip button.
Object& AddReplayCaption(Object& parent, std::function<void()> skip);

MatchPanels::PausePanel AddPausePanel(MatchCast& cast, Object& screen, MatchPanels& panels);
MatchPanels::ResultPanel AddResultPanel(MatchCast& cast, Object& screen, MatchPanels& panels);

// "Tap to Continue", or the remote's words for it.
const char* ContinuePrompt(Engine& engine);

}  // namespace wickora
