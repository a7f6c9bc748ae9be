#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/figure/clip_library.h"

namespace wickora::figure {

// One line of a clip file, read word by word.
class Line {
 public:
  Line(std::string_view text, std::string_view file, int number);

  bool done() const { return rest_.empty(); }
  std::string Word();
  // Reads the next word if it is this one.
  bool Take(std::string_view word);
  std::optional<float> TakeNumber();
  float Number();
  // Names joined by commas.
  std::vector<std::string> List();

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  std::string_view Peek() const { return rest_.substr(0, rest_.find(' ')); }
  void Skip(std::size_t letters);

  std::string_view rest_;
  std::string_view file_;
  int number_;
};

// A line that starts at the margin, and the indented ones under it.
using Block = std::vector<Line>;

// The lines point into the file, which must outlive them.
std::vector<Block> SplitIntoBlocks(const ClipFile& file);

}  // namespace wickora::figure
