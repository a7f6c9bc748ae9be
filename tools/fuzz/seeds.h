#pragma once

#include <string>
#include <string_view>
#include <vector>

// Sound inputs for each reader. Those of the links are scripts: see Rig::Play.
namespace wickora::fuzz {

using Seeds = std::vector<std::string>;

// What the mirror's player and a client do from the start of the game until the link listens, and from there until the
// first ball can be bowled.
inline constexpr std::string_view kStartMirrorLink = "@11\n#Right\n#Right\n#Right\n#OK\n#Left\n";
inline constexpr std::string_view kStartMirrorMatch = "SC\nSuccessfull\nidle\n#OK\n@41\n#OK\n";

Seeds MirrorLinkSeeds();
Seeds GameDataSeeds();
Seeds TvLinkSeeds();
Seeds DeviceLinkSeeds();
Seeds TokenLinkSeeds();
Seeds WebReplySeeds();
Seeds SaveSeeds();
Seeds SettingsSeeds();
Seeds TeamSheetSeeds();

}  // namespace wickora::fuzz
