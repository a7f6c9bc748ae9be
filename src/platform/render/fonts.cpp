/*
 * Measures, breaks, fits and rasterises text with SDL_ttf. FaceAt opens a weight's font when it is
 * first needed and resizes that one face on demand, and the other methods reach the fonts through
 * it. Fit has BreakLines lay out the text at ever smaller sizes until it fits its rectangle.
 * Setting up, opening and closing go through a lock shared by all Fonts, while measuring and
 * drawing do not, so each thread needs a Fonts of its own.
 */
#include "platform/render/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace wickora {
namespace {

// Indexed by the value of FontWeight, so the order must match that enum and the length must match
// `faces_`.
constexpr std::array kFontFiles{"Inter-Medium.otf", "Inter-Bold.otf", "Inter-Black.otf"};
constexpr float kLineSpacing = 1.25f;
constexpr float kSmallestSize = 6;

// Each thread may set type in faces of its own, but they all open and close them through one library.
std::mutex type_library;

// More bytes than a rectangle could show even at the smallest size.
std::size_t MostLettersIn(Vec2 room) {
  // At size 6 a letter is taken to cover 18 square pixels, so a room of 360 by 100 allows 2000
  // bytes. Small rooms still get 80.
  constexpr float kSmallestLetterArea = kSmallestSize * kSmallestSize / 2;
  constexpr float kAlwaysAllowed = 80;
  return static_cast<std::size_t>(std::max(kAlwaysAllowed, room.x * room.y / kSmallestLetterArea));
}

}  // namespace

// Closing does not take the lock itself, so whoever destroys a Face must hold `type_library`.
struct Fonts::Face {
  ~Face() { TTF_CloseFont(font); }
  TTF_Font* font = nullptr;
  int size = 0;
};

Fonts::Fonts() {
  const std::scoped_lock lock(type_library);
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot set up type: ") + TTF_GetError());
}

Fonts::~Fonts() {
  const std::scoped_lock lock(type_library);
  // The faces must be closed before TTF_Quit and under the lock. Left to the member's own
  // destructor, they would close after both were gone.
  faces_ = {};
  TTF_Quit();
}

// The reference stays good, but the face's size changes with the next call for the same weight at
// another size.
Fonts::Face& Fonts::FaceAt(float size, FontWeight weight) {
  const int pixels = std::max(1, static_cast<int>(std::lround(size)));
  std::unique_ptr<Face>& face = faces_[static_cast<std::size_t>(weight)];
  if (!face) {
    const std::string path = std::string(WICKORA_FONT_FOLDER "/") + kFontFiles[static_cast<std::size_t>(weight)];
    const std::scoped_lock lock(type_library);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
    if (!font) throw std::runtime_error("cannot open the font " + path);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    face.reset(new Face{font, pixels});
  }
  // A new size makes SDL_ttf drop its cached glyphs, so it is set only when it differs. A face
  // opened just above already has it.
  if (std::exchange(face->size, pixels) != pixels) TTF_SetFontSize(face->font, pixels);
  return *face;
}

float Fonts::Width(const std::string& line, float size, FontWeight weight) {
  int width = 0;
  TTF_SizeUTF8(FaceAt(size, weight).font, line.c_str(), &width, nullptr);
  return static_cast<float>(width);
}

Image Fonts::Rasterise(const std::string& line, float size, FontWeight weight) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderUTF8_Blended(FaceAt(size, weight).font, line.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
  // Where SDL_ttf gives no surface, as for an empty line, a single clear pixel stands in, so
  // callers still get a picture with an area.
  if (!surface) return {1, 1, {{255, 255, 255, 0}}};

  Image image{surface->w, surface->h};
  image.pixels.reserve(image.area());
  for (int y = 0; y < image.height; ++y) {
    // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
    // width.
    const auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
    // Blended surfaces are ARGB with the coverage in the top byte; the colour is white throughout.
    for (int x = 0; x < image.width; ++x) image.pixels.emplace_back(255, 255, 255, row[x] >> 24);
  }
  return image;
}

std::vector<std::string> Fonts::BreakLines(const UiText& text, float size) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text.text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    if (!text.wraps) {
      lines.push_back(paragraph);
      continue;
    }
    // Each paragraph starts with an empty line, so a blank one keeps its place. Words are then
    // added while they fit, with runs of spaces becoming one. A word too wide for the rectangle
    // gets a line to itself, and Fit has to shrink it.
    lines.emplace_back();
    std::istringstream words(paragraph);
    for (std::string word; words >> word;) {
      if (lines.back().empty()) {
        lines.back() = word;
      } else if (Width(lines.back() + ' ' + word, size, text.weight) <= text.rect.size().x) {
        lines.back() += ' ' + word;
      } else {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

Fonts::Layout Fonts::Fit(UiText text) {
  const Vec2 room = text.rect.size();
  // A name from the network or from a file may be of any length, and measuring it all would hold the picture for
  // seconds.
  text.text = text.text.substr(0, MostLettersIn(room));
  // Rounding down makes each step at least one pixel smaller, as in 20, 19, 18, so the loop ends.
  for (float size = std::round(text.size);; size = std::floor(size * 0.95f)) {
    Layout layout{BreakLines(text, size), size, std::round(size * kLineSpacing)};
    // The last line adds only its em: three lines at size 20, with a line height of 25, take 20 +
    // 2 * 25 = 70.
    const float height = size + layout.line_height * (static_cast<float>(layout.lines.size()) - 1);
    const auto fits = [&](const std::string& line) { return Width(line, size, text.weight) <= room.x + 1; };
    // The smallest size is accepted whether it fits or not. The widths are measured only once the
    // height fits.
    if (size <= kSmallestSize || (height <= room.y + 1 && std::ranges::all_of(layout.lines, fits))) return layout;
  }
}

}  // namespace wickora
