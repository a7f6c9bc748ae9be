/*
 * Damages a text at random in ways that suit JSON and XML, so much of its form can survive.
 * Mutated picks changes from a weighted table and applies each to the result of the one before. A
 * change lists the Stretches of one kind, which are numbers, quoted values or lines, and then
 * edits one of them; with too few to pick from, it leaves the text alone.
 */
#include "fuzz/mutation.h"

#include <string_view>
#include <vector>

namespace wickora::fuzz {
namespace {

// The edges of the game's own ranges, of int and of float.
constexpr std::string_view kEdgeIntegers[] = {
    "0",  "1",  "2",  "3",   "5",     "6",      "7",       "9",        "10",         "11",         "18",
    "19", "50", "-1", "100", "65535", "100000", "1000000", "-1000000", "2147483646", "2147483647", "-2147483648"};
constexpr std::string_view kEdgeDecimals[] = {"0",    "-0.0", "1e-30", "-1e-45", "0.001", "-1.5",   "2.0",
                                              "5.0",  "-5.0", "12.0",  "50.0",   "-50.0", "90",     "600",
                                              "-1e3", "1e6",  "-1e6",  "999999", "1e19",  "3.4e38", "-3.4e38"};
constexpr std::string_view kEdgeTexts[] = {"",     "0",       "1",   " ",      "{}",
                                           "%s%n", "\\u0000", "\\n", "runout", "\xf0\x9f\x8f\x8f"};

// Offsets into a text, which hold only until that text is next changed.
struct Stretch {
  std::size_t start;
  std::size_t length;
};

// Digits that are part of a name, as in "TotalScore3MyBatting", do not count.
std::vector<Stretch> NumbersIn(std::string_view text) {
  std::vector<Stretch> numbers;
  for (std::size_t at = 0; (at = text.find_first_of("-0123456789", at)) != text.npos;) {
    // Signs, points and e are taken along, so 1e-30 is one number. A number that runs to the end
    // of the text gives npos, which min turns into the size.
    const std::size_t end = std::min(text.find_first_not_of("-0123456789.e", at), text.size());
    if (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) numbers.push_back({at, end - at});
    at = end;
  }
  return numbers;
}

// The values of JSON members and XML attributes.
std::vector<Stretch> QuotedValuesIn(std::string_view text) {
  std::vector<Stretch> values;
  for (const std::string_view opening : {"=\"", ":\"", ": \""}) {
    for (std::size_t at = 0; (at = text.find(opening, at)) != text.npos;) {
      at += opening.size();
      values.push_back({at, std::min(text.find('"', at), text.size()) - at});
    }
  }
  return values;
}

std::vector<Stretch> LinesIn(std::string_view text) {
  std::vector<Stretch> lines;
  // Each stretch includes its newline, so a line can be cut and pasted whole. Text after the last
  // newline is not listed.
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != text.npos; at = end + 1)
    lines.push_back({at, end + 1 - at});
  return lines;
}

void ChangeNumber(std::string& text, Random& random) {
  const std::vector<Stretch> numbers = NumbersIn(text);
  if (numbers.empty()) return;
  const auto [start, length] = random.Pick(numbers);
  // A number written with a point or an e gets a decimal; so does about one in twenty of the
  // others.
  const bool decimal = text.substr(start, length).find_first_of(".e") != text.npos || random.Chance(0.05f);
  text.replace(start, length, decimal ? random.Pick(kEdgeDecimals) : random.Pick(kEdgeIntegers));
}

void ChangeQuotedValue(std::string& text, Random& random) {
  const std::vector<Stretch> values = QuotedValuesIn(text);
  if (values.empty()) return;
  const Stretch target = random.Pick(values), other = random.Pick(values);
  const std::string_view copied = std::string_view(text).substr(other.start, other.length);
  // Copied into a string of its own, as the view points into the very text that replace is about
  // to change.
  const std::string value(random.Chance(0.5f) ? random.Pick(kEdgeTexts) : copied);
  text.replace(target.start, target.length, value);
}

// Drops a line, repeats it elsewhere, or moves it.
void ChangeLine(std::string& text, Random& random) {
  const std::vector<Stretch> lines = LinesIn(text);
  if (lines.size() < 2) return;
  const auto [start, length] = random.Pick(lines);
  const std::string line = text.substr(start, length);
  const int choice = random.Int(0, 3);
  // 0 repeats the line, 1 drops it and 2 moves it. The lines are listed again after the erase
  // because offsets have shifted, and the two required above leave at least one to pick.
  if (choice != 0) text.erase(start, length);
  if (choice != 1) text.insert(random.Pick(LinesIn(text)).start, line);
}

}  // namespace

std::string Mutated(std::string text, Random& random) {
  // ChangeNumber fills four of the six places, so about two changes in three go to numbers.
  constexpr void (*kChanges[])(std::string&, Random&) = {ChangeNumber, ChangeNumber,      ChangeNumber,
                                                         ChangeNumber, ChangeQuotedValue, ChangeLine};
  for (int changes = 1 << random.Int(0, 5); changes > 0; --changes) random.Pick(kChanges)(text, random);
  return text;
}

}  // namespace wickora::fuzz
