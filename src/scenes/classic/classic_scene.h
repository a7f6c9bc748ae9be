#pragma once

namespace wickora {

class Scene;

// The classic edition's menu, with the toss and the anthems.
void BuildClassicMenu(Scene& scene);

}  // namespace wickora
