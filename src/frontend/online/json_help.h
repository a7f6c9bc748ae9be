#pragma once

#include <vector>

#include "frontend/online/json_record.h"

// Reads the web service's replies.
namespace wickora::JsonHelp {

// Nothing unless the text is exactly one array of such records.
template <class Record>
std::optional<std::vector<Record>> getJsonArray(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json || !json->AsArray()) return std::nullopt;
  std::vector<Record> records;
  for (const Json& item : *json->AsArray()) {
    std::optional<Record> record = RecordFrom<Record>(item);
    if (!record) return std::nullopt;
    records.push_back(std::move(*record));
  }
  return records;
}

// These cut objects out of a larger text by counting braces, also those inside strings. They answer nothing when the
// key is not there or the text ends too soon.

// The first object stored under the key.
std::optional<std::string> GetJsonObject(std::string_view text, std::string_view key);
// Every object stored under the key, outer before inner.
std::optional<std::vector<std::string>> GetJsonObjects(std::string_view text, std::string_view key);
// The objects of the array stored under the key.
std::optional<std::vector<std::string>> GetJsonObjectArray(std::string_view text, std::string_view key);

}  // namespace wickora::JsonHelp
