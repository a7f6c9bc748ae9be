#include <array>

#include "art/icons.h"
#include "platform/render/painter.h"
#include "platform/render/png.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kScotland = 12;
constexpr int kWestIndies = 17;

// By team. Scotland and the West Indies have no country code, and are painted here.
constexpr std::array<std::string_view, 19> kCountryCodes = {"af", "au", "bd", "ca", "hk", "in", "ie", "ke", "np", "nl",
                                                            "nz", "pk", "",   "za", "lk", "ae", "gb", "",   "zw"};

Image PaintSaltire() {
  Painter painter(kWidth, kHeight, Rgb(0x005eb8));
  painter.Line({0, 0}, {kWidth, kHeight}, 44, kWhite);
  painter.Line({kWidth, 0}, {0, kHeight}, 44, kWhite);
  return painter.Finish();
}

// A sunrise over the sea, behind a wicket.
Image PaintIslandEmblem() {
  Painter painter(kWidth, kHeight, Rgb(0x7b0c35));
  painter.Circle({160, 132}, 84, Rgb(0xffc531));
  for (const float x : {132.0f, 160.0f, 188.0f}) painter.Line({x, 92}, {x, 180}, 13, Rgb(0x7b0c35));
  painter.Line({130, 77}, {190, 77}, 7, Rgb(0x7b0c35));
  painter.Box({{0, 176}, {kWidth, kHeight}}, Rgb(0x1580b8));
  painter.Box({{0, 176}, {kWidth, 184}}, kWhite);
  return painter.Finish();
}

Image PaintFlag(int team) {
  if (team == kScotland) return PaintSaltire();
  if (team == kWestIndies) return PaintIslandEmblem();
  // The installed pictures have a margin and a bevelled edge, which fall outside ours.
  constexpr Vec2 kOverhang{40, 44};
  Painter painter(kWidth, kHeight);
  painter.Picture(LoadPng(fmt::format("/usr/share/iso-flags-png-320x240/{}.png", kCountryCodes.at(team))),
                  {-kOverhang, painter.size() + kOverhang});
  return painter.Finish();
}

struct FlagCache {
  std::array<TextureRef, kCountryCodes.size()> flags;
};

}  // namespace

TextureRef FlagTexture(Engine& engine, int team) {
  TextureRef& texture = engine.Shared<FlagCache>().flags.at(team);
  if (!texture) texture = MakeTexture([team] { return PaintFlag(team); });
  return texture;
}

}  // namespace wickora
