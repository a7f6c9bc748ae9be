#include "platform/storage/xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace wickora {
namespace {

constexpr int kDeepestElement = 32;

std::optional<XmlElement> FromNode(pugi::xml_node node, int depth) {
  if (depth > kDeepestElement) return std::nullopt;
  XmlElement element{.name = node.name(), .text = node.child_value()};
  for (const auto attribute : node.attributes()) element.attributes.emplace_back(attribute.name(), attribute.value());
  for (const pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    auto inner = FromNode(child, depth + 1);
    if (!inner) return std::nullopt;
    element.children.push_back(std::move(*inner));
  }
  return element;
}

void AppendTo(pugi::xml_node parent, const XmlElement& element) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  for (const auto& [key, value] : element.attributes) node.append_attribute(key.c_str()) = value.c_str();
  if (!element.text.empty()) node.text() = element.text.c_str();
  for (const XmlElement& child : element.children) AppendTo(node, child);
}

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
  return FromNode(document.document_element(), 0);
}

std::string XmlElement::ToText() const {
  pugi::xml_document document;
  AppendTo(document, *this);
  std::ostringstream out;
  document.save(out, "  ");
  return out.str();
}

const std::string* XmlElement::Attribute(std::string_view key) const {
  const auto found = std::ranges::find_if(attributes, [key](const auto& each) { return each.first == key; });
  return found == attributes.end() ? nullptr : &found->second;
}

void XmlElement::SetAttribute(std::string_view key, std::string value) {
  const auto found = std::ranges::find_if(attributes, [key](const auto& each) { return each.first == key; });
  (found == attributes.end() ? attributes.emplace_back(key, "") : *found).second = std::move(value);
}

std::vector<XmlElement*> XmlElement::Flatten() {
  std::vector<XmlElement*> all{this};
  for (XmlElement& child : children) std::ranges::copy(child.Flatten(), std::back_inserter(all));
  return all;
}

}  // namespace wickora
