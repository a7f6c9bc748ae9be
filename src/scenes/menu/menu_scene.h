#pragma once

namespace wickora {

class Scene;

// "GamePlay" of the phone and TV editions: the main menu, the toss and the anthems.
void BuildMenuScene(Scene& scene);

}  // namespace wickora
