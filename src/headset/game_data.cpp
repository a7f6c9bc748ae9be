/*
 * Cuts a client's text into fields, turns them into checked numbers and decides which counter
 * values to believe. WireFields holds views of the text; its numeric readers go through
 * NumberInField and add their range checks on top, and bad input ends in RejectField's exception.
 * StreamedCounter keeps the last value taken apart from the last one heard, and Admits must accept
 * a value before Take makes it current.
 */
#include "headset/game_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace wickora {
namespace {

// Leaves room beyond the 22 values of the header's longest record; anything after the last field
// kept is dropped.
constexpr std::size_t kMostWireFields = 32;
constexpr std::size_t kLongestWireText = 24;
constexpr float kLargestMeasure = 1e6f;

[[noreturn]] void RejectField(int index, std::string_view reason) {
  throw MalformedField(fmt::format("field {} {}", index, reason));
}

std::string_view WithoutBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For blank text both searches find nothing: min keeps the cut within the text, and npos + 1
  // wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
Number NumberInField(std::string_view field, int index) {
  std::string_view text = WithoutBlanks(field);
  // from_chars takes no plus sign, so one is dropped. "+-5" keeps its plus and is refused; without
  // the second test it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) RejectField(index, "is not a number");
  return number;
}

}  // namespace

WireFields::WireFields(std::string_view text, char separator) {
  while (fields_.size() < kMostWireFields) {
    const std::size_t end = text.find(separator);
    fields_.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

std::string_view WireFields::Raw(int index) const {
  if (index >= std::ssize(fields_)) RejectField(index, "is missing");
  return fields_[index];
}

std::string WireFields::PlainText(int index) const {
  std::string text(Raw(index).substr(0, kLongestWireText));
  std::ranges::replace_if(
      text, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
  return text;
}

int WireFields::Integer(int index) const { return NumberInField<int>(Raw(index), index); }

int WireFields::Counter(int index) const {
  const int count = Integer(index);
  if (count < 0) RejectField(index, "is negative");
  return count;
}

// Read at double width, so that a number too tiny for a float is zero rather than an error.
float WireFields::Decimal(int index) const {
  const double number = NumberInField<double>(Raw(index), index);
  // Written as a negated <= so that NaN, which from_chars reads from "nan", is refused too.
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) RejectField(index, "is not finite");
  return static_cast<float>(number);
}

float WireFields::Measure(int index) const {
  const float measure = Decimal(index);
  if (std::abs(measure) > kLargestMeasure) RejectField(index, "is too large");
  return measure;
}

Vec3 WireFields::Measures(int first) const { return {Measure(first), Measure(first + 1), Measure(first + 2)}; }

// In 64 bits, so that a step added to the largest count stays in range.
bool StreamedCounter::Admits(int received, int most) {
  const auto within_a_step_of = [this, received](std::int64_t from) {
    return from <= received && received <= from + step_;
  };
  const bool admitted = received <= most && (within_a_step_of(taken_) || within_a_step_of(heard_));
  // Remembered even when refused: with a step of 6 and 10 taken, 50 is refused, but 50 to 56 in
  // the next message is admitted.
  heard_ = received;
  return admitted;
}

// Compares the old value with the new: 10 to 12 gives true, 12 again gives false, and so does a
// fall to 4.
bool StreamedCounter::Take() { return std::exchange(taken_, heard_) < heard_; }

bool StreamedCounter::Follow(const WireFields& fields, int index, int most) {
  if (!Admits(fields.Counter(index), most)) RejectField(index, "is a jump that the stream has not kept");
  return Take();
}

Vec3 StringToVector3(std::string_view text) {
  if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
  return WireFields(text, ',').Measures(0);
}

}  // namespace wickora
