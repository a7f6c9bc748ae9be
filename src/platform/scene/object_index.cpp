/*
 * Files and unfiles objects by word. Move does either half alone when the other word is empty,
 * since the empty word is never filed.
 */
#include "platform/scene/object_index.h"

#include "platform/scene/object.h"

namespace wickora {

void ObjectIndex::Move(Object& object, const std::string& from, const std::string& to) {
  if (const auto entry = objects_.find(from); entry != objects_.end()) {
    std::erase(entry->second, &object);
    // Without this, the map would keep an empty list for words no longer in use.
    if (entry->second.empty()) objects_.erase(entry);
  }
  if (!to.empty()) objects_[to].push_back(&object);
}

Object* ObjectIndex::Find(std::string_view word) const {
  const auto entry = objects_.find(word);
  if (entry == objects_.end()) return nullptr;
  for (Object* object : entry->second) {
    if (object->showing() && !object->doomed()) return object;
  }
  return nullptr;
}

}  // namespace wickora
