/*
 * Moves pictures between image files and Image through SDL_image, with pixels as red, green, blue
 * and alpha bytes. Both loaders open a source for Decode and both savers pass a writer to Save;
 * these two turn failures into exceptions with SDL's message.
 */
#include "platform/render/png.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

namespace wickora {
namespace {

constexpr int kJpegQuality = 88;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Image Decode(SDL_RWops* source, const std::string& what) {
  // SDL would load its decoders on first use, which is not safe on two threads at once.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  // SDL_TRUE has the source closed whether or not the load succeeds.
  const Surface decoded(source ? IMG_Load_RW(source, SDL_TRUE) : nullptr, SDL_FreeSurface);
  const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
  // A null is handed down from step to step, so this one check covers opening, decoding and
  // converting.
  if (!rgba) throw std::runtime_error(fmt::format("cannot read {}: {}", what, SDL_GetError()));

  const auto* pixels = static_cast<const glm::u8vec4*>(rgba->pixels);
  return {rgba->w, rgba->h, {pixels, pixels + rgba->w * rgba->h}};
}

void Save(const Image& image, const std::filesystem::path& file, int (*write)(SDL_Surface*, const char*)) {
  // The surface borrows the image's pixels and does not free them; the cast is there because SDL
  // takes a mutable pointer.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || write(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace

Image LoadPng(const std::filesystem::path& file) { return Decode(SDL_RWFromFile(file.c_str(), "rb"), file.string()); }

Image DecodeImage(std::string_view bytes) {
  // SDL reads the bytes in place, so they must last until Decode returns.
  return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "a picture");
}

void SavePng(const Image& image, const std::filesystem::path& file) { Save(image, file, IMG_SavePNG); }

void SaveJpeg(const Image& image, const std::filesystem::path& file) {
  // Captures nothing, so it converts to the plain function pointer that Save takes.
  Save(image, file, [](SDL_Surface* surface, const char* path) { return IMG_SaveJPG(surface, path, kJpegQuality); });
}

}  // namespace wickora
