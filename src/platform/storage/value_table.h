#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wickora {

// Typed values by key: the content of the settings file or of a save. Integer, float and text under one key are
// separate slots.
class ValueTable {
 public:
  // Nothing unless the whole text is a well-formed table.
  static std::optional<ValueTable> Parse(std::string_view json);
  std::string ToText() const;

  std::optional<int> FindInt(std::string_view key) const { return Find(ints_, key); }
  std::optional<float> FindFloat(std::string_view key) const { return Find(floats_, key); }
  std::optional<std::string> FindText(std::string_view key) const { return Find(texts_, key); }

  // Each answers whether it changed anything. A float that is not finite is refused.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetText(std::string_view key, std::string value);
  bool Erase(std::string_view key);

  bool operator==(const ValueTable&) const = default;

 private:
  template <class T>
  using Slots = std::map<std::string, T, std::less<>>;

  template <class T>
  static std::optional<T> Find(const Slots<T>& slots, std::string_view key) {
    const auto found = slots.find(key);
    return found == slots.end() ? std::nullopt : std::optional(found->second);
  }

  Slots<int> ints_;
  Slots<float> floats_;
  Slots<std::string> texts_;
};

}  // namespace wickora
