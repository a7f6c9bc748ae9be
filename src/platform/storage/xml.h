#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wickora {

// An XML element with everything inside it.
struct XmlElement {
  // The root of a well-formed document nested at most 32 deep; nothing for anything else.
  static std::optional<XmlElement> Parse(std::string_view text);
  std::string ToText() const;

  // Null when absent.
  const std::string* Attribute(std::string_view key) const;
  void SetAttribute(std::string_view key, std::string value);

  // This element and all inside it, in document order.
  std::vector<XmlElement*> Flatten();

  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;
  std::vector<XmlElement> children;
};

}  // namespace wickora
