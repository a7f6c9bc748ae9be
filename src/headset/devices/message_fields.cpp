/*
 * Splits the companion's texts at slashes and checks the values before building a struct. A field
 * that cannot be read throws MalformedField, which the function-level handlers turn into an empty
 * result.
 */
#include "headset/devices/message_fields.h"

#include <fmt/format.h>

#include "core/teams.h"
#include "headset/game_data.h"
#include "platform/net/addresses.h"

namespace wickora {

std::optional<BatAddress> BatAddress::Of(std::string_view ip, std::string_view port) {
  // The leading slash leaves field 0 empty, where a message has its command word, so stored and
  // received addresses pass the same checks.
  return Parse(fmt::format("/{}/{}", ip, port));
}

std::optional<BatAddress> BatAddress::Parse(std::string_view message) try {
  constexpr int kHighestPort = 65535;
  const WireFields fields(message, '/');
  const int port = fields.Integer(2);
  if (!IsDottedIpv4(fields.Raw(1)) || port < 1 || port > kHighestPort) return std::nullopt;
  return BatAddress{std::string(fields.Raw(1)), port};
} catch (const MalformedField&) {
  return std::nullopt;
}

std::optional<AppSettingsMessage> AppSettingsMessage::Parse(std::string_view message) try {
  const WireFields fields(message, '/');
  const AppSettingsMessage settings{fields.Integer(1), fields.Integer(2), fields.Integer(3),
                                    fields.Integer(4), fields.Integer(5), fields.Integer(6)};
  // Controller, hand and mode may be any integer.
  if (settings.overs < 1 || !IsTeamIndex(settings.my_team) || !IsTeamIndex(settings.opponent)) return std::nullopt;
  return settings;
} catch (const MalformedField&) {
  return std::nullopt;
}

}  // namespace wickora
