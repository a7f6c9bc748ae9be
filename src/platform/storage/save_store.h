#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/storage/value_table.h"

namespace wickora {

class Engine;
class Log;

// The files in the game's data folder, each replaced whole: `engine.Shared<SaveStore>()`. A name is a plain file name.
class SaveStore {
 public:
  explicit SaveStore(Engine& engine);

  bool Exists(const std::string& name) const;

  // Nothing if there is no such file. An unreadable one is set aside under another name, never overwritten.
  std::optional<ValueTable> Load(const std::string& name);

  // A failed write keeps the old file, is logged and answers false.
  bool Write(const std::string& name, const ValueTable& values) { return WriteText(name, values.ToText()); }
  bool WriteText(const std::string& name, const std::string& content);

  void Delete(const std::string& name);

 private:
  std::filesystem::path PathOf(const std::string& name) const;
  void SetAside(const std::string& name);

  Log& log_;
  std::filesystem::path folder_;
  std::map<std::string, std::string> in_memory_;  // The files of a game without a data folder.
  std::set<std::string> untouchable_;             // Unreadable files that could not be set aside.
};

}  // namespace wickora
