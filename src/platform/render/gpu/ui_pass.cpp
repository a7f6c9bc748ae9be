/*
 * Turns a list of boxes and texts into one set of triangles in window pixels and draws it in
 * batches. Draw empties the shared lists, then every Add calls UseTexture before it appends
 * corners and indices, so that they fall into a batch with the right texture and clip. DrawBatches
 * converts the corners, uploads everything once and draws the batches in list order, which leaves
 * later items on top. Rasterised text outlives a picture in texts_, and Draw drops what has gone
 * unused for too long.
 */
#include "platform/render/gpu/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace wickora {
namespace {

constexpr int kPicturesTextIsKept = 45;
constexpr Color kTextShadow{0, 0, 0, 0.55f};

constexpr const char* kUiVertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec4 shade;
out vec2 texel;

void main() {
  shade = vec4(color.rgb * color.a, color.a);
  texel = uv;
  gl_Position = vec4(position, 0, 1);
}
)";

constexpr const char* kUiFragmentSource = R"(
uniform sampler2D picture;
in vec4 shade;
in vec2 texel;
out vec4 pixel;

void main() {
  pixel = shade;
#ifdef TEXTURED
  pixel *= texture(picture, texel, -0.4);
#endif
}
)";

// Clockwise because y points down here: (0, -1), which is up, turned by 90 degrees becomes (1, 0),
// which is right.
Vec2 Turned(Vec2 offset, float degrees_clockwise) {
  const float cosine = std::cos(glm::radians(degrees_clockwise)), sine = std::sin(glm::radians(degrees_clockwise));
  return {offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
}

}  // namespace

UiPass::UiPass(ArtCache& art, DrawCounts& counts)
    : art_(art),
      counts_(counts),
      plain_("", kUiVertexSource, kUiFragmentSource),
      textured_("#define TEXTURED\n", kUiVertexSource, kUiFragmentSource),
      geometry_(sizeof(Corner), {{2, GL_FLOAT, offsetof(Corner, position)},
                                 {2, GL_FLOAT, offsetof(Corner, uv)},
                                 {4, GL_FLOAT, offsetof(Corner, color)}}) {}

void UiPass::Draw(const UiDrawList& items, glm::ivec2 window_size) {
  ++picture_count_;
  corners_.clear();
  indices_.clear();
  batches_.clear();
  for (const UiItem& item : items) {
    const Rect clip = item.clip.value_or(Rect{{0, 0}, window_size});
    // Whole pixels suit glScissor and let equal clips compare equal in UseTexture. The inner max
    // turns an inverted clip into an empty one, since glScissor rejects a negative size.
    clip_ = glm::round(Vec4(clip.min, glm::max(clip.min, clip.max)));
    std::visit([this](const auto& shape) { Add(shape); }, item.shape);
  }
  DrawBatches(window_size);
  // Text last drawn in picture 100 survives picture 145 and goes at the end of 146. Text used in
  // this picture has an age of 0, so its textures stay.
  std::erase_if(texts_, [this](auto& entry) { return picture_count_ - entry.second.last_drawn > kPicturesTextIsKept; });
}

void UiPass::UseTexture(GLuint texture) {
  // A batch records only where its indices begin; it ends where the next one starts. Only the last
  // batch is compared, because joining an earlier one would change the painting order.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_) {
    batches_.push_back({texture, clip_, indices_.size()});
  }
}

// A box is a set of nested outlines, each joined to the one before, with the innermost filled.
void UiPass::Add(const UiBox& unsnapped) {
  UiBox box = unsnapped;
  // Upright edges snap to whole pixels, so 10.4 to 20.6 becomes 10 to 21. A turned box keeps its
  // exact size, as its edges cross pixels anyway.
  if (box.rotation == 0) box.rect = {glm::round(box.rect.min), glm::round(box.rect.max)};
  const float half_breadth = std::min(box.rect.size().x, box.rect.size().y) / 2;
  const bool filled = box.color.a > 0 || (box.bottom_color && box.bottom_color->a > 0);
  if (half_breadth <= 0 || (!filled && box.border_width <= 0)) return;
  box.corner_radius = std::min(box.corner_radius, half_breadth);
  // Texture 0 marks a batch for the plain program.
  UseTexture(box.texture ? art_.Get(box.texture) : 0);

  // More steps for larger arcs: radius 0 gives 0 steps and 4 points in all, radius 16 gives 6
  // steps and 28 points. All outlines of a box use the same count, so that point i of one joins
  // point i of the next.
  const int corner_steps = static_cast<int>(std::ceil(std::sqrt(box.corner_radius) * 1.5f));
  const auto points = static_cast<std::uint32_t>(4 * (corner_steps + 1));
  const auto first = static_cast<std::uint32_t>(corners_.size());
  const float border = box.border_width > 0 ? std::max(1.0f, std::round(box.border_width)) : 0;
  // The rim fades from clear, half a pixel outside the edge, to full colour half a pixel inside. A
  // border of 2 puts outlines at -0.5, 0.5, 1.5 and 2.5, and its colour turns into the fill
  // between the last two. Capping the inset at half the breadth keeps an outline from crossing
  // itself.
  AddContour(box, -0.5f, corner_steps, Color(0));
  if (border > 0) {
    AddContour(box, 0.5f, corner_steps, box.border_color);
    AddContour(box, std::min(border - 0.5f, half_breadth), corner_steps, box.border_color);
  }
  AddContour(box, std::min(border + 0.5f, half_breadth), corner_steps, std::nullopt);

  const auto innermost = static_cast<std::uint32_t>(corners_.size()) - points;
  for (std::uint32_t outer = first; outer < innermost; outer += points) {
    for (std::uint32_t i = 0; i < points; ++i) {
      // The remainder joins the last point to the first and closes the ring.
      const std::uint32_t here = outer + i, next = outer + (i + 1) % points;
      indices_.insert(indices_.end(), {here, next, next + points, here, next + points, here + points});
    }
  }
  // Filled in level slices, from the top down, by pairing the right side's points with the left's.
  for (std::uint32_t i = 0; filled && i + 1 < points / 2; ++i) {
    // With 4 points the right side is 0, 1 and the left is 3, 2, which makes one slice. Both ends
    // of a slice lie at the same height in the unturned box and so share a colour, which keeps a
    // gradient level.
    const std::uint32_t right = innermost + i, left = innermost + points - 1 - i;
    indices_.insert(indices_.end(), {left, right, right + 1, left, right + 1, left - 1});
  }
}

// Clockwise from the top right corner. Without a colour of its own the outline takes the box's fill.
void UiPass::AddContour(const UiBox& box, float inset, int corner_steps, std::optional<Color> color) {
  constexpr std::array<Vec2, 4> kSides{{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
  // Without steps there is a single point a corner, which must sit on the corner itself, so even
  // the outer rim gets radius 0.
  const float radius = corner_steps == 0 ? 0 : std::max(box.corner_radius - inset, 0.0f);
  // While the radius exceeds the inset, the arc centre stays put and the arcs are concentric: a
  // 100 by 40 box with radius 10 has it at (40, 10) from the middle for every such inset.
  const Vec2 to_arc_centre = box.rect.size() * 0.5f - inset - radius;
  for (std::size_t side = 0; side < kSides.size(); ++side) {
    for (int step = 0; step <= corner_steps; ++step) {
      const float turns = static_cast<float>(side) + static_cast<float>(step) / std::max(corner_steps * 1.0f, 1.0f);
      const Vec2 offset = kSides[side] * to_arc_centre + Turned({0, -radius}, turns * 90);
      // Taken before the box is turned, so picture and gradient turn with it.
      const Vec2 share = offset / box.rect.size() + 0.5f;
      corners_.push_back({box.rect.centre() + Turned(offset, box.rotation), box.uv.min + box.uv.size() * share,
                          color.value_or(Lerp(box.color, box.bottom_color.value_or(box.color), share.y))});
    }
  }
}

const UiPass::SetText& UiPass::Set(const UiText& text) {
  const Vec2 room = text.rect.size();
  // Sizes are rounded, so 20.2 and 20.4 share an entry. Position, colour, alignment and shadow are
  // left out of the key because Add applies them to finished lines, and text that moves or fades
  // is not rasterised again.
  const auto [entry, is_new] = texts_.try_emplace(
      {text.text, text.weight, text.wraps, std::lround(text.size), std::lround(room.x), std::lround(room.y)});
  SetText& set = entry->second;
  // Stamped before the early return, so that reuse also keeps an entry alive.
  set.last_drawn = picture_count_;
  if (!is_new) return set;

  const Fonts::Layout layout = fonts_.Fit(text);
  set.line_height = layout.line_height;
  for (const std::string& line : layout.lines) {
    const Image letters = fonts_.Rasterise(line, layout.size, text.weight);
    set.lines.push_back({gl::Upload(gl::MakeLevels(letters, false), false), {letters.width, letters.height}});
  }
  return set;
}

void UiPass::Add(const UiText& text) {
  if (text.text.empty() || text.color.a <= 0 || text.size < 1) return;
  const SetText& set = Set(text);
  float middle = text.rect.centre().y - set.line_height * static_cast<float>(set.lines.size() - 1) / 2;
  for (const Line& line : set.lines) {
    // The numeric value of align counts halves of the spare width: 0 keeps the line at the left, 1
    // centres it and 2 moves it to the right.
    const float indent = (text.rect.size().x - line.size.x) * 0.5f * static_cast<float>(text.align);
    // The line is drawn at its image's own size, so a whole-pixel corner puts one texel on each
    // pixel.
    const Vec2 corner = glm::round(Vec2(text.rect.min.x + indent, middle - line.size.y / 2));
    const Vec2 shadow_drop(0, std::ceil(line.size.y / 24));
    // The shadow goes first to lie beneath its line, and it fades along with the text: at alpha
    // 0.5 its own is 0.275.
    if (text.shadow) AddLine(line, corner + shadow_drop, kTextShadow * text.color.a);
    AddLine(line, corner, text.color);
    middle += set.line_height;
  }
}

void UiPass::AddLine(const Line& line, Vec2 corner, Color color) {
  UseTexture(line.texture);
  const auto first = static_cast<std::uint32_t>(corners_.size());
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    corners_.push_back({corner + line.size * uv, uv, color});
  }
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiPass::DrawBatches(glm::ivec2 window_size) {
  // In an 800 by 600 window (0, 0) becomes (-1, 1) and (800, 600) becomes (1, -1). This overwrites
  // the pixel positions, so it may run only once per picture.
  for (Corner& corner : corners_) corner.position = (corner.position / Vec2(window_size) - 0.5f) * Vec2(2, -2);
  geometry_.Fill(corners_, indices_, GL_STREAM_DRAW);
  glViewport(0, 0, window_size.x, window_size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    const std::size_t end = i + 1 < batches_.size() ? batches_[i + 1].first_index : indices_.size();
    const glm::ivec4 clip(batch.clip);
    // OpenGL counts from the bottom: a clip from y 50 to 150 in a window 600 high starts at 450.
    glScissor(clip.x, window_size.y - clip.w, clip.z - clip.x, clip.w - clip.y);
    (batch.texture ? textured_ : plain_).Use();
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    geometry_.Draw(batch.first_index, end - batch.first_index);
  }
  glDisable(GL_SCISSOR_TEST);
  counts_.calls += static_cast<int>(batches_.size());
  counts_.triangles += static_cast<int>(indices_.size() / 3);
}

}  // namespace wickora
