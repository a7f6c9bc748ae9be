#include "platform/storage/stored_settings.h"

#include <algorithm>
#include <climits>

#include "platform/scene/engine.h"
#include "platform/storage/save_store.h"

namespace wickora {
namespace {

constexpr char kFileName[] = "settings.json";

}  // namespace

StoredSettings::StoredSettings(Engine& engine)
    : store_(engine.Shared<SaveStore>()), values_(store_.Load(kFileName).value_or(ValueTable())) {}

StoredSettings::~StoredSettings() {
  changed_ |= write_failed_;
  Flush();
}

void StoredSettings::AddInt(std::string_view key, int amount) {
  SetInt(key, static_cast<int>(std::clamp<std::int64_t>(std::int64_t{GetInt(key)} + amount, INT_MIN, INT_MAX)));
}

void StoredSettings::Flush() {
  if (std::exchange(changed_, false)) write_failed_ = !store_.Write(kFileName, values_);
}

}  // namespace wickora
