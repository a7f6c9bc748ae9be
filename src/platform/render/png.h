#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

// Image files. Each of these throws std::runtime_error when it fails.
namespace wickora {

Image LoadPng(const std::filesystem::path& file);
void SavePng(const Image& image, const std::filesystem::path& file);
void SaveJpeg(const Image& image, const std::filesystem::path& file);

// From the bytes of an image file.
Image DecodeImage(std::string_view bytes);

}  // namespace wickora
