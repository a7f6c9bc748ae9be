#pragma once

#include <string>

#include "match/loading_bar.h"

namespace wickora {

// A scene's loading screen, named "canvasLoading_". It is hidden until its bar is given a scene to load.
LoadingBarScript& BuildLoadingScreen(Scene& scene);

// The scene that every edition starts with.
void BuildSplash(Scene& scene, std::string first_scene);

}  // namespace wickora
