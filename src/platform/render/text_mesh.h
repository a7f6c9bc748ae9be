#pragma once

#include <string>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class DynamicMesh;
class MeshBuilder;

// One line of text in the world, centred on its object and read by a camera that looks along the object's forward axis.
class TextMesh final : public Component {
 public:
  explicit TextMesh(std::string text = "", float size = 1) : text(std::move(text)), size(size) {}

  std::string text;
  float size;  // The height of its em square.
  Color color = kWhite;

  void OnCreate() override;

 private:
  void Build(MeshBuilder& mesh);

  Ref<DynamicMesh> card_;
  std::string painted_text_;
  Vec2 painted_ems_{0};
};

}  // namespace wickora
