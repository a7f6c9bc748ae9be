/*
 * Keeps saves by name in the data folder, or in memory when there is none. Load moves a file it
 * cannot parse out of the way, which frees the name for the next write. If the move fails, the
 * name becomes untouchable: WriteText then reports an error and Delete leaves the file alone.
 */
#include "platform/storage/save_store.h"

#include <stdexcept>

#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace wickora {

namespace fs = std::filesystem;

SaveStore::SaveStore(Engine& engine) : log_(engine.log()), folder_(engine.setup().data_folder) {}

fs::path SaveStore::PathOf(const std::string& name) const {
  // Keeps the path inside the folder: a name such as ../other is refused.
  if (name.empty() || name.front() == '.' || name.find('/') != std::string::npos) {
    throw std::invalid_argument(fmt::format("\"{}\" is not the name of a save", name));
  }
  return folder_ / name;
}

bool SaveStore::Exists(const std::string& name) const {
  std::error_code ignored;
  return folder_.empty() ? in_memory_.contains(name) : fs::exists(PathOf(name), ignored);
}

std::optional<ValueTable> SaveStore::Load(const std::string& name) {
  if (!Exists(name)) return std::nullopt;
  if (folder_.empty()) return ValueTable::Parse(in_memory_.at(name));
  auto values = ValueTable::Parse(ReadFile(PathOf(name)).value_or(""));
  if (!values) SetAside(name);
  return values;
}

void SaveStore::SetAside(const std::string& name) {
  std::string aside = name + ".damaged";
  // Looks for a free name, since a rename would replace an earlier copy: a.damaged, then
  // a.damaged2, then a.damaged3.
  for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}.damaged{}", name, copy);
  std::error_code error;
  fs::rename(PathOf(name), PathOf(aside), error);
  if (error) {
    untouchable_.insert(name);
    log_.Error("{} is unreadable and could not be set aside: {}", name, error.message());
  } else {
    log_.Warning("{} is unreadable and was set aside as {}", name, aside);
  }
}

bool SaveStore::WriteText(const std::string& name, const std::string& content) {
  if (folder_.empty()) {
    in_memory_[name] = content;
    return true;
  }
  // An untouchable name takes the same path as a failed write, so it is logged too.
  const std::error_code error =
      untouchable_.contains(name) ? std::make_error_code(std::errc::file_exists) : ReplaceFile(PathOf(name), content);
  if (error) log_.Error("{} could not be written: {}", name, error.message());
  return !error;
}

void SaveStore::Delete(const std::string& name) {
  in_memory_.erase(name);
  if (folder_.empty() || untouchable_.contains(name)) return;
  std::error_code error;
  // Removing a file that is not there sets no error, so nothing is logged for it.
  fs::remove(PathOf(name), error);
  if (error) log_.Error("{} could not be deleted: {}", name, error.message());
}

}  // namespace wickora
