// Paints the game's emblem as its desktop icon, at the sizes that the icon theme lists, into FOLDER/SIZExSIZE/apps.

#include <filesystem>
#include <string>

#include "art/icons.h"
#include "platform/render/painter.h"
#include "platform/render/png.h"
#include "platform/scene/engine.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  wickora::Engine engine;
  const wickora::Image& emblem = wickora::EmblemTexture(engine)->image.Get();
  for (const int size : {48, 64, 128, 256}) {
    const std::string name = std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / (name + "x" + name) / "apps";
    std::filesystem::create_directories(folder);
    wickora::Painter painter(size, size);
    painter.Picture(emblem, {{0, 0}, {size, size}});
    wickora::SavePng(painter.Finish(), folder / "wickora.png");
  }
}
