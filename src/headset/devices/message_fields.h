#pragma once

#include <optional>
#include <string>
#include <string_view>

// The companion's messages that carry values. Each is checked whole, and reads as nothing if any value is wrong.
namespace wickora {

// Where the bat device listens.
struct BatAddress {
  // From dotted IPv4 and a port from 1 to 65535.
  static std::optional<BatAddress> Of(std::string_view ip, std::string_view port);
  // From "BatConnection/" address "/" port.
  static std::optional<BatAddress> Parse(std::string_view message);

  std::string ip;
  int port;
};

// "Data/" overs "/" own team "/" opponent "/" controller "/" hand "/" mode.
struct AppSettingsMessage {
  static std::optional<AppSettingsMessage> Parse(std::string_view message);

  int overs;
  int my_team;
  int opponent;
  int controller;  // 0 asks for the controller, anything else for the first bat.
  int hand;        // 0 is the right.
  int mode;        // 0 is easy.
};

}  // namespace wickora
