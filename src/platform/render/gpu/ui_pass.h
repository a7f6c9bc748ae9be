#pragma once

#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/render/fonts.h"
#include "platform/render/gpu/art_cache.h"
#include "platform/render/renderer.h"
#include "platform/render/ui_draw_list.h"

namespace wickora {

// Draws the interface. Shapes are triangles with a fading rim one pixel wide, so their edges are smooth at no cost per
// pixel; each line of text is rasterised at the size at which it shows, and kept while it does.
class UiPass {
 public:
  UiPass(ArtCache& art, DrawCounts& counts);

  void Draw(const UiDrawList& items, glm::ivec2 window_size);

 private:
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };
  // Consecutive triangles that need no change of state.
  struct Batch {
    GLuint texture;
    Vec4 clip;
    std::size_t first_index;
  };
  struct Line {
    gl::TextureName texture;
    Vec2 size;
  };
  struct SetText {
    std::vector<Line> lines;
    float line_height = 0;
    int last_drawn = 0;
  };
  using TextKey = std::tuple<std::string, FontWeight, bool, long, long, long>;

  void Add(const UiBox& box);
  void Add(const UiText& text);
  void AddContour(const UiBox& box, float inset, int corner_steps, std::optional<Color> color);
  void AddLine(const Line& line, Vec2 corner, Color color);
  const SetText& Set(const UiText& text);
  void UseTexture(GLuint texture);
  void DrawBatches(glm::ivec2 window_size);

  ArtCache& art_;
  DrawCounts& counts_;
  Fonts fonts_;
  gl::Program plain_, textured_;
  gl::Geometry geometry_;
  std::vector<Corner> corners_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  Vec4 clip_{0};
  std::map<TextKey, SetText> texts_;
  int picture_count_ = 0;
};

}  // namespace wickora
