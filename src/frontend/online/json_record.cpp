/*
 * Converts single JSON values to and from the members of records.
 */
#include "frontend/online/json_record.h"

#include <fmt/format.h>

namespace wickora {
namespace {

// Takes both the optionals that the As functions give and the pointer from std::get_if, since each
// tests as a bool and is read with *.
template <class Found, class Member>
bool TakeIfFound(const Found& found, Member& member) {
  if (found) member = *found;
  return static_cast<bool>(found);
}

}  // namespace

bool ReadMember(const Json& json, std::string& member) { return TakeIfFound(json.AsText(), member); }
bool ReadMember(const Json& json, int& member) { return TakeIfFound(json.AsInt(), member); }
bool ReadMember(const Json& json, float& member) { return TakeIfFound(json.AsFloat(), member); }
bool ReadMember(const Json& json, bool& member) { return TakeIfFound(std::get_if<bool>(&json.value()), member); }

Json MemberToJson(float member) { return Json::Parse(fmt::format("{}", member)).value_or(Json()); }

}  // namespace wickora
