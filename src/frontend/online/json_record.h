#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/json.h"

// A record lists its members once, in the order in which they are written:
//   void Members(auto&& visit) { visit("rank", rank); visit("name", name); }
namespace wickora {

// Each answers false, and changes nothing, when the value is of another kind or does not fit.
bool ReadMember(const Json& json, std::string& member);
bool ReadMember(const Json& json, int& member);
bool ReadMember(const Json& json, float& member);
bool ReadMember(const Json& json, bool& member);

// Written with the digits that the float shows, so that 12.35 does not become 12.350000381.
Json MemberToJson(float member);
Json MemberToJson(const auto& member) { return member; }

// Members that are missing or null keep their defaults, and unknown ones are ignored.
template <class Record>
std::optional<Record> RecordFrom(const Json& json) {
  Record record;
  bool sound = json.AsMembers() != nullptr;
  record.Members([&](std::string_view key, auto& member) {
    const Json* given = json.Find(key);
    if (given && !std::holds_alternative<std::nullptr_t>(given->value())) sound &= ReadMember(*given, member);
  });
  return sound ? std::optional(std::move(record)) : std::nullopt;
}

template <class Record>
std::optional<Record> DeserializeJson(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  return json ? RecordFrom<Record>(*json) : std::nullopt;
}

template <class Record>
std::string SerializeJson(Record record) {
  Json::Members members;
  record.Members([&](const char* key, const auto& member) { members.push_back({key, MemberToJson(member)}); });
  return Json(std::move(members)).ToText();
}

}  // namespace wickora
