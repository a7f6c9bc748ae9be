#include "platform/storage/value_table.h"

#include <cmath>

#include "platform/storage/json.h"

namespace wickora {
namespace {

template <class Slots, class T>
bool Assign(Slots& slots, std::string_view key, T value) {
  const auto found = slots.find(key);
  if (found != slots.end() && found->second == value) return false;
  slots.insert_or_assign(std::string(key), std::move(value));
  return true;
}

// A missing section is an empty one.
template <class Slots, class Read>
bool ReadSection(const Json* section, Slots& slots, Read read) {
  if (!section) return true;
  if (!section->AsMembers()) return false;
  for (const auto& [key, member] : *section->AsMembers()) {
    const auto value = (member.*read)();
    if (!value) return false;
    slots[key] = *value;
  }
  return true;
}

template <class Slots>
Json SectionOf(const Slots& slots) {
  Json::Members members;
  for (const auto& [key, value] : slots) members.push_back({key, value});
  return members;
}

}  // namespace

std::optional<ValueTable> ValueTable::Parse(std::string_view json) {
  const std::optional<Json> root = Json::Parse(json);
  ValueTable table;
  const bool sound = root && root->AsMembers() && ReadSection(root->Find("int"), table.ints_, &Json::AsInt) &&
                     ReadSection(root->Find("float"), table.floats_, &Json::AsFloat) &&
                     ReadSection(root->Find("text"), table.texts_, &Json::AsText);
  return sound ? std::optional(std::move(table)) : std::nullopt;
}

std::string ValueTable::ToText() const {
  const Json root =
      Json::Members{{"int", SectionOf(ints_)}, {"float", SectionOf(floats_)}, {"text", SectionOf(texts_)}};
  return root.ToText(/*indented=*/true) + "\n";
}

bool ValueTable::SetInt(std::string_view key, int value) { return Assign(ints_, key, value); }

bool ValueTable::SetFloat(std::string_view key, float value) {
  return std::isfinite(value) && Assign(floats_, key, value);
}

bool ValueTable::SetText(std::string_view key, std::string value) { return Assign(texts_, key, std::move(value)); }

bool ValueTable::Erase(std::string_view key) {
  const std::string name(key);
  return ints_.erase(name) + floats_.erase(name) + texts_.erase(name) > 0;
}

}  // namespace wickora
