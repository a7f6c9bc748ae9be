#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wickora {

class Object;

// Objects filed under a word, their name or their tag, in the order in which they got it.
class ObjectIndex {
 public:
  // Files the object under another word. The empty word is not filed.
  void Move(Object& object, const std::string& from, const std::string& to);

  // The first that is showing and not doomed, or null.
  Object* Find(std::string_view word) const;

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  std::unordered_map<std::string, std::vector<Object*>, Hash, std::equal_to<>> objects_;
};

}  // namespace wickora
