#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/render/texture.h"

// What the widgets hand to the renderer. All measures are window pixels from the top left.
namespace wickora {

// A rectangle: plain, graded from top to bottom, rounded, outlined or textured.
struct UiBox {
  Rect rect;
  Color color = kWhite;
  std::optional<Color> bottom_color;
  float corner_radius = 0;
  float border_width = 0;
  Color border_color = kWhite;
  TextureRef texture;
  Rect uv{{0, 0}, {1, 1}};
  float rotation = 0;  // Degrees clockwise about its centre.
};

enum class FontWeight { Regular, Bold, Black };
enum class TextAlign { Left, Centre, Right };

// Plain UTF-8 text, centred vertically in its rectangle and shrunk until it fits there.
struct UiText {
  Rect rect;
  std::string text;
  float size = 24;
  Color color = kWhite;
  FontWeight weight = FontWeight::Regular;
  TextAlign align = TextAlign::Left;
  bool wraps = false;
  bool shadow = false;
};

struct UiItem {
  std::variant<UiBox, UiText> shape;
  std::optional<Rect> clip;
};

// Back to front.
using UiDrawList = std::vector<UiItem>;

}  // namespace wickora
