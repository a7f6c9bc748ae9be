#pragma once

#include <array>

#include "scenes/match/match_cast.h"

namespace wickora {

// The intro's two stages, under `cast.intro`: the fielders come out, then the batsmen.
std::array<Link<Object>, 2> StageIntro(MatchCast& cast);
// The dismissed batsman's walk back, under `cast.out_scene`.
void StageWalkBack(MatchCast& cast);

}  // namespace wickora
