#pragma once

#include <vector>

#include "core/edition.h"
#include "platform/scene/engine.h"

namespace wickora {

// An edition's scenes by build index; the first is its splash.
std::vector<SceneEntry> ScenesOf(Edition edition);

}  // namespace wickora
