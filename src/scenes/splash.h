#pragma once

#include <string>

#include "match/loading_bar.h"

namespace wickora {

// A scene's loading screen, named "canvasLoading_". It is hidden until its bar is given a scene to load.
LoadingBarScript& BuildLoadingScreen(Scene& scene);

// A hidden screen like it for a wait of so many seconds.
Widget& BuildWaitingScreen(Object& parent, std::string name, std::string caption, float seconds);

// The scene that every edition starts with.
void BuildSplash(Scene& scene, std::string first_scene);

}  // namespace wickora
