#pragma once

#include "practice/stroke_drill.h"
#include "scenes/practice/practice_stage.h"

namespace wickora {

// The stroke drill with its lists and instructions, for the manager's control scheme. Wire the manager first.
SwipeScriptWithoutBowler& AddStrokeDrill(const PracticeStage& stage, BattingPracticeGameManager& manager);

}  // namespace wickora
