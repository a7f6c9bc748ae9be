// Paints the game's emblem into a file, as its desktop icon.

#include "art/icons.h"
#include "platform/render/png.h"
#include "platform/scene/engine.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  wickora::Engine engine;
  wickora::SavePng(wickora::EmblemTexture(engine)->image.Get(), argv[1]);
}
