#include "app/options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "core/version.h"

namespace wickora {
namespace {

const std::vector<std::string> kEditionNames = {"phone", "tv", "mirror", "headset", "classic"};

CLI::Validator Matching(const std::string& pattern, const std::string& expected) {
  return {[=](const std::string& value) {
            return std::regex_match(value, std::regex(pattern)) ? "" : fmt::format("expected {}", expected);
          },
          ""};
}

CLI::Validator Address() {
  const std::string number = "(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])";
  return Matching(fmt::format(R"({0}(\.{0}){{3}})", number), "an IPv4 address such as 192.168.1.20");
}

CLI::Validator WebAddress() { return Matching(R"((https://[^\s/]\S{0,500})?)", "an https address"); }

void ReadSize(const std::string& text, Options& options) {
  constexpr int kSmallest = 160;
  constexpr int kLargest = 8192;
  std::smatch parts;
  if (std::regex_match(text, parts, std::regex("([0-9]{1,4})x([0-9]{1,4})"))) {
    options.width = std::stoi(parts[1]);
    options.height = std::stoi(parts[2]);
    if (std::min(options.width, options.height) >= kSmallest && std::max(options.width, options.height) <= kLargest)
      return;
  }
  throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kSmallest, kLargest));
}

void DeclareGameOptions(CLI::App& app, Options& options) {
  const auto choose_edition = [&options](const std::string& name) {
    options.edition = static_cast<Edition>(std::ranges::find(kEditionNames, name) - kEditionNames.begin());
  };
  app.add_option_function<std::string>("--edition", choose_edition, "Which game to play; default phone")
      ->check(CLI::IsMember(kEditionNames));
  app.add_option("--data-dir", options.data_folder, "Where settings and saves are kept")->type_name("DIR");
  app.add_option("--seed", options.seed, "Seed of the game's random numbers")
      ->check(Matching("[0-9]{1,19}", "a whole number"));
  app.add_option_function<std::string>(
         "--size", [&options](const std::string& text) { ReadSize(text, options); }, "Window size; default 1280x720")
      ->type_name("WxH");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
}

void DeclareNetworkOptions(CLI::App& app, GameConfig& config) {
  app.option_defaults()->group("Network");
  app.add_option("--address", config.address, "The one local address to listen on and send from")->check(Address());
  app.add_option("--broadcast", config.broadcast, "Where broadcasts go")->check(Address());
  app.add_option("--leaderboard-url", config.leaderboard_url, "The leaderboard service")->check(WebAddress());
  app.add_option("--database-url", config.database_url, "The database that results are posted to")->check(WebAddress());
  app.add_option("--token-peer", config.token_peer, "The host whose results are accepted")->check(Address());
  app.add_option("--ca-file", config.ca_file, "Certificates to trust in place of the system's")
      ->check(CLI::ExistingFile);
  const auto add_port = [&app](const char* name, std::uint16_t& port, const char* description) {
    app.add_option(name, port, description)->check(CLI::Range(1, 65535))->capture_default_str();
  };
  add_port("--server-port", config.server_port, "The link to a headset client");
  add_port("--companion-port", config.companion_port, "The link to the companion application");
  add_port("--bat-port", config.bat_port, "The link to the bat");
  add_port("--lobby-port", config.lobby_port, "Where the host of a two-device match listens");
  add_port("--token-listen-port", config.token_listen_port, "Where the token link listens");
  add_port("--token-peer-port", config.token_peer_port, "Where the token peer listens");
}

void DeclareDeveloperOptions(CLI::App& app, Options& options) {
  app.option_defaults()->group("Development");
  app.add_option("--scene", options.scene, "Start in this scene, such as Batting or Bowling");
  app.add_flag("--developer", options.config.developer, "Switch the developer keys and overlays on");
  app.add_flag("--verbose", options.verbose, "Write debug lines to the log");
  app.add_option("--tv-identifier", options.config.TvEditionIdentifier, "The TV edition's application identifier");
  app.add_option("--vr-live-identifier", options.config.VrLiveEditionIdentifier, "The phone edition's identifier");
}

}  // namespace

std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description, Options& options) {
  CLI::App app(description);
  app.set_version_flag("--version", std::string("Wickora ") + ApplicationVersion());
  app.set_config("--config", "", "A file of these options, one a line: edition = \"tv\"");
  app.allow_config_extras(false);
  DeclareGameOptions(app, options);
  DeclareNetworkOptions(app, options.config);
  DeclareDeveloperOptions(app, options);
  try {
    app.parse(argc, argv);
    if (options.config.TvEditionIdentifier == options.config.VrLiveEditionIdentifier) {
      throw CLI::ValidationError("--tv-identifier", "must differ from --vr-live-identifier");
    }
    return std::nullopt;
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::Error& error) {
    fmt::print(stderr, "wickora: {}\n", error.what());
    return 2;
  }
}

std::filesystem::path DefaultDataFolder(Edition edition) {
  const auto variable = [](const char* name) {
    return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
  };
  std::filesystem::path data_home = variable("XDG_DATA_HOME");
  if (!data_home.is_absolute()) data_home = variable("HOME") / ".local/share";
  // The headset's menu and the mirror read each other's settings.
  if (edition == Edition::Mirror) edition = Edition::Headset;
  return data_home / "wickora" / kEditionNames[static_cast<std::size_t>(edition)];
}

}  // namespace wickora
