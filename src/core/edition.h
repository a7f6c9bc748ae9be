#pragma once

#include <cstdint>
#include <string>

namespace wickora {

class Engine;

// Chooses the scene table, the first scene and the application identifier.
enum class Edition { Phone, Tv, Mirror, Headset, Classic };

// How this game was started. The application fills it in `engine.Shared<GameConfig>()` before the first scene.
struct GameConfig {
  // Becomes that edition and takes its identifier; set the two edition identifiers first.
  void ChooseEdition(Edition chosen);

  Edition edition = Edition::Phone;
  std::string TvEditionIdentifier = "org.wickora.tv";
  std::string VrLiveEditionIdentifier = "org.wickora.vrlive";
  std::string identifier = VrLiveEditionIdentifier;  // of the running application

  bool developer = false;  // switches the developer keys and overlays on

  std::string address;  // the one local address to listen on and send from; empty for all
  std::string broadcast = "255.255.255.255";
  std::uint16_t server_port = 9000;  // the link to a headset client
  std::uint16_t companion_port = 2003;
  std::uint16_t bat_port = 9000;
  std::uint16_t lobby_port = 7777;  // where the host of a two-device match listens
  std::uint16_t token_listen_port = 2222;
  std::uint16_t token_peer_port = 9000;

  // Online services; an empty one is never contacted.
  std::string leaderboard_url;
  std::string database_url;
  std::string token_peer;
  std::string ca_file;  // certificates to trust in place of the system's
};

// Played with a remote: "Press 'OK' to Continue".
bool IsTvEdition(Engine& engine);
// Played by touch: "TAP TO CONTINUE".
bool IsVrLiveEdition(Engine& engine);

}  // namespace wickora
