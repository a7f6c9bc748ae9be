/*
 * Declares the command line's options, each bound to a field of Options or its GameConfig, and
 * works out the default data folder. ParseOptions builds the CommandLine, lets the three Declare
 * functions register their options by reference, then parses, so the Options object must outlive
 * the parse. Checks on one value sit beside its option; the comparison of two values goes to Parse
 * as a callback.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "core/version.h"
#include "platform/command_line.h"

namespace wickora {
namespace {

// Indexed by Edition's numeric value: --edition casts a position here to Edition, and
// DefaultDataFolder goes the other way. The order must therefore follow the enumerators, and
// renaming an entry also moves that edition's saves.
const std::vector<std::string> kEditionNames = {"phone", "tv", "mirror", "headset", "classic"};

CommandLine::Check Address() {
  // Reads 0 to 255 without leading zeros: 7 and 250 fit, 256 and 07 do not.
  const std::string number = "(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])";
  return Matching(fmt::format(R"({0}(\.{0}){{3}})", number), "an IPv4 address such as 192.168.1.20");
}

// The outer group is optional, so empty text matches too.
CommandLine::Check WebAddress() { return Matching(R"((https://[^\s/]\S{0,500})?)", "an https address"); }

// Answers an empty string on success and the complaint otherwise. 1920x1080 passes; 100x900 fits
// the pattern but its smaller side is under 160.
std::string ReadSize(const std::string& text, Options& options) {
  constexpr int kSmallest = 160;
  constexpr int kLargest = 8192;
  std::smatch parts;
  // Four digits at most, so std::stoi cannot overflow.
  if (std::regex_match(text, parts, std::regex("([0-9]{1,4})x([0-9]{1,4})"))) {
    options.width = std::stoi(parts[1]);
    options.height = std::stoi(parts[2]);
    if (std::min(options.width, options.height) >= kSmallest && std::max(options.width, options.height) <= kLargest)
      return "";
  }
  return fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kSmallest, kLargest);
}

void DeclareGameOptions(CommandLine& line, Options& options) {
  const auto choose_edition = [&options](std::size_t index) { options.edition = static_cast<Edition>(index); };
  line.AddChoice("--edition", kEditionNames, choose_edition, "Which game to play; default phone");
  line.AddFolder("--data-dir", options.data_folder, "Where settings and saves are kept");
  line.Add("--seed", options.seed, "Seed of the game's random numbers", Matching("[0-9]{1,19}", "a whole number"));
  line.AddRead(
      "--size", [&options](const std::string& text) { return ReadSize(text, options); },
      "Window size; default 1280x720", "WxH");
  line.AddFlag("--fullscreen", options.fullscreen, "Fill the screen");
}

void DeclareNetworkOptions(CommandLine& line, GameConfig& config) {
  line.Group("Network");
  line.Add("--address", config.address, "The one local address to listen on and send from", Address());
  line.Add("--broadcast", config.broadcast, "Where broadcasts go", Address());
  line.Add("--leaderboard-url", config.leaderboard_url, "The leaderboard service", WebAddress());
  line.Add("--database-url", config.database_url, "The database that results are posted to", WebAddress());
  line.Add("--token-peer", config.token_peer, "The host whose results are accepted", Address());
  line.AddExistingFile("--ca-file", config.ca_file, "Certificates to trust in place of the system's");
  line.AddPort("--server-port", config.server_port, "The link to a headset client");
  line.AddPort("--companion-port", config.companion_port, "The link to the companion application");
  line.AddPort("--bat-port", config.bat_port, "The link to the bat");
  line.AddPort("--lobby-port", config.lobby_port, "Where the host of a two-device match listens");
  line.AddPort("--token-listen-port", config.token_listen_port, "Where the token link listens");
  line.AddPort("--token-peer-port", config.token_peer_port, "Where the token peer listens");
}

void DeclareDeveloperOptions(CommandLine& line, Options& options) {
  line.Group("Development");
  line.Add("--scene", options.scene, "Start in this scene, such as Batting or Bowling");
  line.AddFlag("--developer", options.config.developer, "Switch the developer keys and overlays on");
  line.AddFlag("--verbose", options.verbose, "Write debug lines to the log");
  line.Add("--tv-identifier", options.config.TvEditionIdentifier, "The TV edition's application identifier");
  line.Add("--vr-live-identifier", options.config.VrLiveEditionIdentifier, "The phone edition's identifier");
}

}  // namespace

std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description, Options& options) {
  CommandLine line("wickora", description, std::string("Wickora ") + ApplicationVersion());
  DeclareGameOptions(line, options);
  DeclareNetworkOptions(line, options.config);
  DeclareDeveloperOptions(line, options);
  return line.Parse(argc, argv, [&options]() -> std::optional<CommandLine::Fault> {
    // Either identifier may be fine alone, so this needs both values and blames --tv-identifier
    // when they are equal.
    if (options.config.TvEditionIdentifier != options.config.VrLiveEditionIdentifier) return std::nullopt;
    return CommandLine::Fault{"--tv-identifier", "must differ from --vr-live-identifier"};
  });
}

std::filesystem::path DefaultDataFolder(Edition edition) {
  const auto variable = [](const char* name) {
    // getenv answers null for an unset variable, and a path cannot be built from null, so unset
    // becomes an empty path.
    return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
  };
  std::filesystem::path data_home = variable("XDG_DATA_HOME");
  // An unset or relative XDG_DATA_HOME is ignored: an empty path is not absolute either, so one
  // test covers both.
  if (!data_home.is_absolute()) data_home = variable("HOME") / ".local/share";
  // The headset's menu and the mirror read each other's settings.
  if (edition == Edition::Mirror) edition = Edition::Headset;
  // With HOME=/home/player and no XDG_DATA_HOME, the headset and the mirror both get
  // /home/player/.local/share/wickora/headset.
  return data_home / "wickora" / kEditionNames[static_cast<std::size_t>(edition)];
}

}  // namespace wickora
