#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wickora {

// A JSON value. An object keeps its members in the order in which they were given.
class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Members = std::vector<Member>;
  using Value = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Members>;

  // Exactly one value, nested at most 32 deep; nothing for anything else.
  static std::optional<Json> Parse(std::string_view text);

  Json() = default;
  template <std::convertible_to<Value> T>
  Json(T value) : value_(std::move(value)) {}

  // One line, or one member a line when indented. Bytes that are not UTF-8 are replaced.
  std::string ToText(bool indented = false) const;

  const Value& value() const { return value_; }

  // Each of these answers nothing when the value is of another kind or does not fit.
  std::optional<int> AsInt() const;
  std::optional<float> AsFloat() const;
  const std::string* AsText() const { return std::get_if<std::string>(&value_); }
  const Array* AsArray() const { return std::get_if<Array>(&value_); }
  const Members* AsMembers() const { return std::get_if<Members>(&value_); }
  const Json* Find(std::string_view key) const;

 private:
  Value value_;
};

struct Json::Member {
  std::string key;
  Json value;
};

}  // namespace wickora
