/*
 * Turns a short text into a QR code picture. The text becomes 19 data bytes, 7 error correction
 * bytes are added, and the 208 bits are laid into a grid of 21 by 21 modules round the fixed
 * patterns. PaintQrCode runs these steps in order, then draws the dark modules as squares inside a
 * white margin.
 */
#include "art/qr_code.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "platform/render/painter.h"

// Version 1, error correction level L, alphanumeric mode, mask 0.
namespace wickora {
namespace {

constexpr int kQrModules = 21;
constexpr int kQrMargin = 4;
constexpr std::size_t kQrDataBytes = 19;
constexpr std::size_t kQrMostLetters = 25;
// A letter's position is its value in the code, so the order must not change.
constexpr std::string_view kQrAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
constexpr std::array<int, 7> kQrGenerator{127, 122, 154, 164, 11, 68, 117};
constexpr int kQrFormat = 0b111011111000100;

using QrBits = std::vector<bool>;
using QrGrid = std::array<std::array<bool, kQrModules>, kQrModules>;  // By row, then column; true is dark.

// Highest bit first: 6 in 3 bits is 1, 1, 0.
void AppendBits(QrBits& bits, std::size_t value, std::size_t count) {
  while (count-- > 0) bits.push_back(value >> count & 1);
}

QrBits QrDataBits(std::string_view text) {
  // Small letters are not in the alphabet, so they throw; an empty text passes.
  if (text.size() > kQrMostLetters || text.find_first_not_of(kQrAlphabet) != std::string_view::npos) {
    throw std::invalid_argument("this text does not fit a QR code");
  }
  QrBits bits;
  AppendBits(bits, 0b0010, 4);
  AppendBits(bits, text.size(), 9);
  for (; text.size() >= 2; text.remove_prefix(2)) {
    // Two letters share 11 bits: "AC" is 10 * 45 + 12 = 462.
    AppendBits(bits, kQrAlphabet.find(text[0]) * kQrAlphabet.size() + kQrAlphabet.find(text[1]), 11);
  }
  if (!text.empty()) AppendBits(bits, kQrAlphabet.find(text[0]), 6);
  // Four zeros end the text, more fill its last byte, and two bytes in turn fill the rest.
  bits.resize(std::min((bits.size() + 4 + 7) / 8, kQrDataBytes) * 8);
  for (bool first = true; bits.size() < kQrDataBytes * 8; first = !first) AppendBits(bits, first ? 0xec : 0x11, 8);
  return bits;
}

// Multiplies bytes in the field of 256 elements, taking the bits of `b` from the top. A product
// that outgrows 8 bits is folded back by 0x11d: 128 times 2 gives 256 ^ 285 = 29.
int GaloisProduct(int a, int b) {
  int product = 0;
  for (int bit = 7; bit >= 0; --bit) product = (product << 1) ^ ((product >> 7) * 0x11d) ^ ((b >> bit & 1) * a);
  return product;
}

void AppendErrorCorrection(QrBits& bits) {
  // Long division, one data byte at a time. The extra last element stays 0, so the shift below can
  // read `i + 1` at the end.
  std::array<int, kQrGenerator.size() + 1> remainder{};
  for (std::size_t byte = 0; byte < kQrDataBytes; ++byte) {
    int value = 0;
    for (std::size_t bit = 0; bit < 8; ++bit) value = value << 1 | bits[byte * 8 + bit];
    const int factor = value ^ remainder[0];
    for (std::size_t i = 0; i < kQrGenerator.size(); ++i) {
      remainder[i] = remainder[i + 1] ^ GaloisProduct(kQrGenerator[i], factor);
    }
  }
  for (std::size_t i = 0; i < kQrGenerator.size(); ++i) AppendBits(bits, remainder[i], 8);
}

void DrawQrPatterns(QrGrid& grid) {
  for (int i = 8; i <= 12; ++i) grid[6][i] = grid[i][6] = i % 2 == 0;
  for (const glm::ivec2& corner : {glm::ivec2(0, 0), glm::ivec2(14, 0), glm::ivec2(0, 14)}) {
    for (int i = 0; i < 49; ++i) {
      // Distance 2 from the centre is the light ring; the core and the outer ring are dark.
      grid[corner.y + i / 7][corner.x + i % 7] = std::max(std::abs(i / 7 - 3), std::abs(i % 7 - 3)) != 2;
    }
  }
  // Both copies of the 15 format bits, lowest first. The first copy steps over row 6 and column 6,
  // which hold the timing pattern.
  for (int i = 0; i < 15; ++i) {
    const bool dark = kQrFormat >> i & 1;
    if (i < 8) {
      grid[i < 6 ? i : i + 1][8] = grid[8][20 - i] = dark;
    } else {
      grid[8][i == 8 ? 7 : 14 - i] = grid[6 + i][8] = dark;
    }
  }
  grid[13][8] = true;
}

// The bits snake up and down, two columns at a time from the right, round the patterns.
void DrawQrData(QrGrid& grid, const QrBits& bits) {
  auto bit = bits.begin();
  bool upward = true;
  // After 8 comes 5, as column 6 is skipped whole.
  for (const int right : {20, 18, 16, 14, 12, 10, 8, 5, 3, 1}) {
    for (int i = 0; i < 2 * kQrModules; ++i) {
      const int x = right - i % 2, y = upward ? kQrModules - 1 - i / 2 : i / 2;
      const bool in_pattern = y == 6 || (y <= 8 && (x <= 8 || x >= 13)) || (y >= 13 && x <= 8);
      // The iterator moves only on free modules, exactly 208 of them, so it ends with the bits.
      // The mask flips a bit where x + y is even.
      if (!in_pattern) grid[y][x] = *bit++ != ((x + y) % 2 == 0);
    }
    upward = !upward;
  }
}

Image PaintQrCode(std::string_view text) {
  QrBits bits = QrDataBits(text);
  AppendErrorCorrection(bits);
  // Starts all light, which leaves the gaps round the corner patterns as they must be.
  QrGrid grid{};
  DrawQrPatterns(grid);
  DrawQrData(grid, bits);

  constexpr int kPixels = 10;
  constexpr int kSide = (kQrModules + 2 * kQrMargin) * kPixels;
  Painter painter(kSide, kSide, kWhite);
  for (int y = 0; y < kQrModules; ++y) {
    for (int x = 0; x < kQrModules; ++x) {
      const Vec2 corner = Vec2(x + kQrMargin, y + kQrMargin) * Vec2(kPixels);
      if (grid[y][x]) painter.Box({corner, corner + Vec2(kPixels)}, kBlack);
    }
  }
  return painter.Finish();
}

}  // namespace

TextureRef QrCodeTexture(std::string text) {
  return MakeTexture([text = std::move(text)] { return PaintQrCode(text); });
}

}  // namespace wickora
