#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"

namespace wickora {

// Measures and rasterises the game's typeface. Sizes are the height of the em square in pixels.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  float Width(const std::string& line, float size, FontWeight weight);

  // White letters on a clear ground, with the middle of the capitals on the picture's middle row.
  Image Rasterise(const std::string& line, float size, FontWeight weight);

  // A text broken into lines at the largest size, up to its own, at which it fits its rectangle. What could never
  // fit is cut off.
  struct Layout {
    std::vector<std::string> lines;
    float size = 0;
    float line_height = 0;
  };
  Layout Fit(UiText text);

 private:
  struct Face;
  Face& FaceAt(float size, FontWeight weight);
  std::vector<std::string> BreakLines(const UiText& text, float size);

  std::array<std::unique_ptr<Face>, 3> faces_;
};

}  // namespace wickora
