#include "platform/storage/json.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <utility>

namespace wickora {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kDeepest = 32;

Json FromDocument(const Document& node) {
  if (node.is_boolean()) return node.get<bool>();
  // Must come before the integer case, which is also true of unsigned numbers. 9223372036854775807
  // stays whole, while 9223372036854775808 no longer fits and becomes a double.
  if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>())) return node.get<double>();
  if (node.is_number_integer()) return node.get<std::int64_t>();
  if (node.is_number()) return node.get<double>();
  if (node.is_string()) return node.get<std::string>();
  if (node.is_array()) {
    Json::Array items;
    for (const Document& item : node) items.push_back(FromDocument(item));
    return items;
  }
  if (!node.is_object()) return {};
  Json::Members members;
  for (const auto& member : node.items()) members.push_back({member.key(), FromDocument(member.value())});
  return members;
}

struct ToDocument {
  Document operator()(const Json::Array& items) const {
    // Made explicitly, because a default document is null and an empty list would be written as
    // such.
    Document array = Document::array();
    for (const Json& item : items) array.push_back(std::visit(*this, item.value()));
    return array;
  }
  Document operator()(const Json::Members& members) const {
    Document object = Document::object();
    // If a key occurs twice, the later value wins but keeps the place of the first.
    for (const auto& [key, member] : members) object[key] = std::visit(*this, member.value());
    return object;
  }
  template <class Plain>
  Document operator()(const Plain& plain) const {
    return plain;
  }
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
  // The parser would take a zero byte for the end and overlook what follows it.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  bool too_deep = false;
  // The flag stays set once a node is too deep, so the text is refused as a whole and not merely
  // pruned. This also bounds the recursion in FromDocument.
  const auto keep = [&](int depth, Document::parse_event_t, Document&) { return !(too_deep |= depth > kDeepest); };
  const Document document = Document::parse(text, keep, /*allow_exceptions=*/false);
  if (too_deep || document.is_discarded()) return std::nullopt;
  return FromDocument(document);
}

std::string Json::ToText(bool indented) const {
  // Numbers that are infinite or not a number are written as null.
  return std::visit(ToDocument(), value_).dump(indented ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

std::optional<int> Json::AsInt() const {
  const auto* number = std::get_if<std::int64_t>(&value_);
  // Only whole numbers count: 3 is an int, but 3.0 was parsed as a double and gives nothing.
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<float> Json::AsFloat() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<float>(*whole);
  const auto* number = std::get_if<double>(&value_);
  // Written as a negation so that it also turns away NaN, for which every such comparison is
  // false.
  if (!number || !(std::abs(*number) <= FLT_MAX)) return std::nullopt;
  return static_cast<float>(*number);
}

const Json* Json::Find(std::string_view key) const {
  if (const Members* members = AsMembers()) {
    for (const Member& member : *members) {
      if (member.key == key) return &member.value;
    }
  }
  return nullptr;
}

}  // namespace wickora
