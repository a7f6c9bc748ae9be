#pragma once

namespace wickora {

class Scene;

// "GamePlay" of the mirror and headset editions: the menu and the headset match side by side.
void BuildMirrorScene(Scene& scene);

}  // namespace wickora
