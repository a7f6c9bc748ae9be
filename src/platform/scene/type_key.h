#pragma once

namespace wickora {

// Identifies a type, and hashes faster than its type_info.
using TypeKey = const void*;

template <class T>
TypeKey KeyOf() {
  static const char key = 0;
  return &key;
}

}  // namespace wickora
