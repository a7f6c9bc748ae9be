/*
 * Cuts clip text into blocks of lines and hands out each line word by word. A Line keeps a view of
 * what is left and shortens it from the front, so reading goes one way, and a Take or TakeNumber
 * that finds no match leaves the line as it was.
 */
#include "art/figure/clip_text.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace wickora::figure {
namespace {

// Removes and returns the text up to the next separator.
std::string_view Cut(std::string_view& text, char separator) {
  const std::string_view piece = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

}  // namespace

Line::Line(std::string_view text, std::string_view file, int number)
    : rest_(text.substr(0, text.find('#'))), file_(file), number_(number) {
  Skip(0);
}

void Line::Skip(std::size_t letters) {
  // After the last word the search returns npos, which the clamp turns into an empty rest.
  rest_.remove_prefix(std::min(rest_.find_first_not_of(' ', letters), rest_.size()));
}

std::string Line::Word() {
  if (done()) Fail("a name is missing");
  std::string word(Peek());
  Skip(word.size());
  return word;
}

bool Line::Take(std::string_view word) {
  if (Peek() != word) return false;
  Skip(word.size());
  return true;
}

std::optional<float> Line::TakeNumber() {
  const std::string_view word = Peek();
  float number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be a number: `2nd` stays in place, to be read as a name.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  Skip(word.size());
  return number;
}

float Line::Number() {
  const std::optional<float> number = TakeNumber();
  if (!number) Fail("a number is missing");
  return *number;
}

std::vector<std::string> Line::List() {
  const std::string word = Word();
  std::vector<std::string> names;
  for (std::string_view rest = word; !rest.empty();) names.emplace_back(Cut(rest, ','));
  return names;
}

void Line::Fail(std::string_view reason) const {
  throw std::runtime_error(fmt::format("{}:{}: {}", file_, number_, reason));
}

std::vector<Block> SplitIntoBlocks(const ClipFile& file) {
  std::vector<Block> blocks;
  int number = 0;
  for (std::string_view rest = file.text; !rest.empty();) {
    const std::string_view text = Cut(rest, '\n');
    const Line line(text, file.name, ++number);
    if (line.done()) continue;
    // The first line opens a block even if it is indented. front() needs a character, which the
    // skip of blank lines above ensures.
    if (blocks.empty() || text.front() != ' ') blocks.emplace_back();
    blocks.back().push_back(line);
  }
  return blocks;
}

}  // namespace wickora::figure
