/*
 * Cuts JSON objects out of a text as strings, without parsing it. FindAfterKey gives the position
 * of an opening brace and ObjectAt copies from there to the matching closing one.
 */
#include "frontend/online/json_help.h"

#include <algorithm>

#include <fmt/format.h>

namespace wickora::JsonHelp {
namespace {

constexpr auto kNowhere = std::string_view::npos;

// Where the last of `marks` stands, at the first place from `from` on where the quoted key is followed by them all.
std::size_t FindAfterKey(std::string_view text, std::string_view key, std::string_view marks, std::size_t from = 0) {
  const std::string quoted = fmt::format("\"{}\"", key);
  for (auto start = text.find(quoted, from); start != kNowhere; start = text.find(quoted, start + 1)) {
    // Starts on the closing quote, as each mark is sought from at + 1. In `"a" : {` it begins at
    // 2, finds the colon at 4 and answers 6, the brace.
    std::size_t at = start + quoted.size() - 1;
    const auto comes_next = [&](char mark) {
      at = text.find_first_not_of(" \t\r\n\f\v", at + 1);
      return at != kNowhere && text[at] == mark;
    };
    if (std::ranges::all_of(marks, comes_next)) return at;
  }
  return kNowhere;
}

std::optional<std::string> ObjectAt(std::string_view text, std::size_t brace) {
  int depth = 0;
  // A brace of kNowhere never enters the loop, so callers may pass on a failed search unchecked.
  for (std::size_t at = brace; at < text.size(); ++at) {
    depth += (text[at] == '{') - (text[at] == '}');
    if (depth == 0) return std::string(text.substr(brace, at + 1 - brace));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> GetJsonObject(std::string_view text, std::string_view key) {
  return ObjectAt(text, FindAfterKey(text, key, ":{"));
}

std::optional<std::vector<std::string>> GetJsonObjects(std::string_view text, std::string_view key) {
  std::vector<std::string> objects;
  // The next search starts at the object's own brace, not behind its end, so the same key nested
  // inside is found too.
  for (auto at = FindAfterKey(text, key, ":{"); at != kNowhere; at = FindAfterKey(text, key, ":{", at)) {
    const auto object = ObjectAt(text, at);
    if (!object) return std::nullopt;
    objects.push_back(*object);
  }
  return objects.empty() ? std::nullopt : std::optional(std::move(objects));
}

std::optional<std::vector<std::string>> GetJsonObjectArray(std::string_view text, std::string_view key) {
  std::vector<std::string> objects;
  std::size_t at = FindAfterKey(text, key, ":[{");
  while (const auto object = ObjectAt(text, at)) {
    objects.push_back(*object);
    // Skips the comma to the next object or the closing bracket. When neither follows, at becomes
    // kNowhere, ObjectAt answers nothing and the objects gathered so far are dropped.
    at = text.find_first_of("{]", at + object->size());
    if (at != kNowhere && text[at] == ']') return objects;
  }
  return std::nullopt;
}

}  // namespace wickora::JsonHelp
