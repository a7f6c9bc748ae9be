#pragma once

#include <string>
#include <string_view>

#include "platform/storage/value_table.h"

namespace wickora {

class Engine;
class SaveStore;

// The settings kept across runs: `engine.Shared<StoredSettings>()`. Changes reach the disk at the frame's end.
class StoredSettings {
 public:
  explicit StoredSettings(Engine& engine);
  ~StoredSettings();

  int GetInt(std::string_view key, int absent = 0) const { return values_.FindInt(key).value_or(absent); }
  float GetFloat(std::string_view key, float absent = 0) const { return values_.FindFloat(key).value_or(absent); }
  std::string GetText(std::string_view key, std::string_view absent = "") const {
    return values_.FindText(key).value_or(std::string(absent));
  }
  bool Has(std::string_view key) const {
    return values_.FindInt(key) || values_.FindFloat(key) || values_.FindText(key);
  }

  void SetInt(std::string_view key, int value) { changed_ |= values_.SetInt(key, value); }
  void SetFloat(std::string_view key, float value) { changed_ |= values_.SetFloat(key, value); }
  void SetText(std::string_view key, std::string value) { changed_ |= values_.SetText(key, std::move(value)); }
  void Erase(std::string_view key) { changed_ |= values_.Erase(key); }

  // Adds to a count such as coins, stopping at the largest integer.
  void AddInt(std::string_view key, int amount);

  const ValueTable& values() const { return values_; }

  // Writes the file if anything changed. A failed write is tried again with the next change, and when the game ends.
  void Flush();

 private:
  SaveStore& store_;
  ValueTable values_;
  bool changed_ = false;
  bool write_failed_ = false;
};

}  // namespace wickora
