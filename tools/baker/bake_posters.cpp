// Paints the carousel's posters into the assets folder that is its one argument.

#include <fmt/format.h>

#include <cstdlib>

#include "art/adverts.h"
#include "platform/render/png.h"

int main(int argc, char** argv) {
  using namespace wickora;
  try {
    if (argc != 2) throw std::runtime_error("expected the assets folder");
    for (int poster = 0; poster < kPosterCount; ++poster) {
      const std::filesystem::path file = std::filesystem::path(argv[1]) / PosterAsset(poster);
      std::filesystem::create_directories(file.parent_path());
      SavePng(PaintPoster(poster, 480), file);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "wickora-bake-posters: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
