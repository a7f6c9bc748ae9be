/*
 * Works out a sound's length from the header of its file, without reading the samples.
 */
#include "platform/audio/audio_clip.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace wickora {
namespace {

// The baker writes every clip with this plain WAVE header.
using Header = std::array<char, 44>;
constexpr std::size_t kBytesPerSecondAt = 28, kDataTagAt = 36, kDataSizeAt = 40;

bool HasTag(const Header& header, std::size_t at, std::string_view tag) {
  return std::string_view(&header[at], tag.size()) == tag;
}

// Puts the lowest byte first, whatever the machine's own order: 0x44 0xAC 0 0 gives 44100. The
// cast to unsigned char keeps bytes above 127 from spreading their sign over the higher bits.
std::uint32_t NumberAt(const Header& header, std::size_t at) {
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < 4; ++i) number |= std::uint32_t{static_cast<unsigned char>(header[at + i])} << 8 * i;
  return number;
}

}  // namespace

std::filesystem::path ClipFile(std::string_view path) { return AssetPath(fmt::format("audio/{}.wav", path)); }

AudioClip LoadClip(Engine& engine, std::string_view path) {
  // Zeroed, so a file that cannot be opened fails the tag checks below.
  Header header{};
  std::ifstream(ClipFile(path), std::ios::binary).read(header.data(), header.size());
  const std::uint32_t bytes_per_second = NumberAt(header, kBytesPerSecondAt);
  if (!HasTag(header, 0, "RIFF") || !HasTag(header, kDataTagAt, "data") || bytes_per_second == 0) {
    engine.log().Error("cannot read the sound \"{}\"", path);
    return {};
  }
  // 88200 bytes of data at 44100 bytes a second last 2 s. The check above has ruled out a division
  // by zero.
  return {std::string(path), static_cast<float>(NumberAt(header, kDataSizeAt)) / static_cast<float>(bytes_per_second)};
}

}  // namespace wickora
