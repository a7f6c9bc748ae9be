#pragma once

#include "fuzz/rig.h"
#include "fuzz/seeds.h"

// The readers of a second device's messages. The other device of their scripts sends bare datagrams to the lobby's
// port.
namespace wickora::fuzz {

// From the moment of pairing. The game hosts if the first line is "host", and otherwise joins.
void ReadLobby(Rig& rig, std::string_view script);
Seeds LobbySeeds();

// From the first ball of a one-over match. The game bats if the first line is "bat", and otherwise bowls.
void ReadTwoDeviceMatch(Rig& rig, std::string_view script);
Seeds TwoDeviceMatchSeeds();

}  // namespace wickora::fuzz
