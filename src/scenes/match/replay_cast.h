#pragma once

#include <functional>

#include "scenes/match/match_cast.h"

namespace wickora {

class ReplayManager;

// Gives every actor a recorder and a double, and adds the replay's cameras and caption. Answers its skip button.
ReplayManager& AddReplays(MatchCast& cast, std::function<void()> on_complete);

// Keeps the match's own people out of a camera's picture, so that a replay or a cut-scene can show others in their
// place while they carry on unseen.
void LookPastThePlayers(Object& camera);

}  // namespace wickora
