#pragma once

#include <string_view>

#include "platform/scene/scene.h"

namespace wickora {

// On a widget whose first child is a text: it pops up, drifts upward, fades and is gone.
class FloatingLabel final : public Component {
 public:
  void OnFrame() override;

 private:
  float age_ = 0;
};

// Shows a copy of a floating label over a widget. Without words it keeps the template's own.
void SpawnLabel(const Template& label, Object& over, std::string_view words);

}  // namespace wickora
