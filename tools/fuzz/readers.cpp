/*
 * Feeds bytes from outside to a running game by several routes and lets an exception tell of harm.
 * The link readers start an edition in the rig and play the input as a script through a pair of
 * sockets, while a web reply goes straight to the parsers. Saves, settings and team sheets are
 * parsed first, and input that is turned down there ends the reader quietly, since refusing it is
 * a proper answer. What passes is put before a game, which a random player then carries on.
 */
#include "fuzz/readers.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "core/scene_names.h"
#include "driver/random_player.h"
#include "frontend/online/json_help.h"
#include "frontend/online/user_login.h"
#include "fuzz/rig.h"
#include "fuzz/seeds.h"
#include "fuzz/two_devices.h"
#include "headset/headset_match.h"
#include "match/match_settings.h"
#include "match/saved_match.h"
#include "match/team_sheet.h"
#include "platform/storage/save_store.h"
#include "support/loopback.h"
#include "support/temporary_folder.h"

namespace wickora::fuzz {
namespace {

using namespace scene_names;

// The partner and the other device of a script, on real sockets.
class UdpDevices {
 public:
  // Both peers share one port here. ReadDeviceLinks alone gives each its own, for the companion
  // and the bat.
  explicit UdpDevices(int port) : UdpDevices(port, port) {}
  UdpDevices(int partner_port, int other_port) : partner_(2, partner_port), other_(3, other_port) {}

  void Play(Rig& rig, std::string_view script) {
    rig.Play(script, [this](std::string_view text, bool from_other) { (from_other ? other_ : partner_).Send(text); });
  }

 private:
  UdpPeer partner_;
  UdpPeer other_;
};

// The player is built with the same 1 each time, so that a failing input can be replayed. A game
// that ends early is no failure, and the inspection comes once, after the last action.
void PlayAtRandom(Rig& rig, int actions) {
  RandomPlayer player(1);
  for (int i = 0; i < actions && !rig.game().ended(); ++i) player.Act(rig.game());
  rig.Inspect();
}

// ---- The links ----

void ReadMirrorLink(Rig& rig, std::string_view script) {
  rig.Start({.edition = Edition::Mirror, .scene = kGamePlay});
  // The prefix brings the player to where the link listens. It costs 61 of the script's 4500
  // frames: 56 for "@11" and one for each of the five key lines.
  UdpDevices(GameConfig().server_port).Play(rig, fmt::format("{}{}", kStartMirrorLink, script));
}

// Reaching the match is a script of its own, so the input that follows has the whole frame
// allowance to itself. Without the check, a start that had stopped working would go unnoticed, and
// the input would be played to a game with no match.
void ReadGameData(Rig& rig, std::string_view script) {
  ReadMirrorLink(rig, kStartMirrorMatch);
  const auto* match = rig.game().engine().scene().Find<GameManagerHTC>();
  if (!match || !match->gameStarted_) throw std::runtime_error("the mirror's match did not start");
  UdpDevices(GameConfig().server_port).Play(rig, script);
}

void ReadTvLink(Rig& rig, std::string_view script) {
  rig.Start({.edition = Edition::Tv, .scene = kGamePlay}).Step();
  UdpDevices(GameConfig().server_port).Play(rig, script);
}

// A companion may name any address for the bat, but nothing sent from a loopback address can leave the machine.
void ReadDeviceLinks(Rig& rig, std::string_view script) {
  rig.Start({.edition = Edition::Headset, .scene = kHeadsetMenu}).Step();
  UdpDevices(GameConfig().companion_port, GameConfig().bat_port).Play(rig, script);
}

// Keeps the present game for as long as its online panel can still send, which spares a start for
// each input. Once an input has left the panel, the next call starts a new game. The token peer is
// host 2, the script's partner, so lines with "!" come from a device that is not the peer.
Driver& OnlinePanel(Rig& rig) {
  if (rig.started() && rig.game().CanPress("SendCredentialsPlay")) return rig.game();
  Driver& game = rig.Start({.scene = kGamePlay, .config = {.token_peer = LoopbackAddress(2)}});
  game.Step(5);
  game.Press("Online");
  return game;
}

void ReadTokenLink(Rig& rig, std::string_view script) {
  OnlinePanel(rig);
  UdpDevices(GameConfig().token_listen_port).Play(rig, script);
}

// Every parser gets the same bytes whatever they were meant for, and the results are dropped: what
// counts is that the game survives them. The key "a" is the one the third of WebReplySeeds is
// built around.
void ReadWebReply(Rig& rig, std::string_view reply) {
  Driver& game = OnlinePanel(rig);
  CricUserLogin& login = *game.engine().scene().Find<CricUserLogin>();
  login.ReadRanking(std::string(reply));
  login.ReadUsers(std::string(reply));
  JsonHelp::GetJsonObjects(reply, "a");
  JsonHelp::GetJsonObjectArray(reply, "a");
  game.Step();
  rig.Inspect();
}

// ---- The files ----

void ReadSave(Rig& rig, std::string_view content) {
  constexpr char kMode[] = "QuickPlay";
  const auto holds_match = [&](Engine& engine) {
    engine.Shared<SaveStore>().WriteText(GetMode(kMode), std::string(content));
    return ReadSavedMatch(engine, kMode).has_value();
  };
  // A bare engine tells cheaply whether the text reads as a match at all. From here on the save is
  // known to be good, so a game that fails to offer or resume it is at fault.
  if (Engine bare; !holds_match(bare)) return;

  Driver& game = rig.Start({.scene = kGamePlay});
  // Written again because the store belongs to the engine, and the game has another one than the
  // trial above.
  holds_match(game.engine());
  game.Step(2);
  game.Press("ResumeYes");
  if (!game.StepUntil([&] { return game.scene() != kGamePlay; }, 5))
    throw std::runtime_error("the match did not resume");
  PlayAtRandom(rig, 100);
}

// Where the game starts: each edition's menu, and the scenes that read settings of their own.
struct StartingPlace {
  std::string_view name;
  Edition edition;
  const char* scene;
};
constexpr StartingPlace kStartingPlaces[] = {
    {"phone", Edition::Phone, kGamePlay},        {"tv", Edition::Tv, kGamePlay},
    {"mirror", Edition::Mirror, kGamePlay},      {"headset", Edition::Headset, kHeadsetMenu},
    {"classic", Edition::Classic, kGamePlay},    {"batting", Edition::Phone, kBatting},
    {"bowling", Edition::Phone, kBowling},       {"nets", Edition::Phone, kBowlingPractice},
    {"drill", Edition::Phone, kBattingPractice},
};

// The first line names the place, and the rest is the file.
void ReadSettings(Rig& rig, std::string_view content) {
  // TakeLine must run before the parse below, as it takes the place's name off the content and
  // leaves only the table.
  const StartingPlace* place = std::ranges::find(kStartingPlaces, TakeLine(content), &StartingPlace::name);
  if (!ValueTable::Parse(content) || place == std::end(kStartingPlaces)) return;
  const TemporaryFolder folder;
  // The stream is a temporary, so the file is closed and complete before the game starts and reads
  // the folder.
  std::ofstream(folder.path() / "settings.json") << content;
  rig.Start({.edition = place->edition, .scene = place->scene, .data_folder = folder.path()}).Step(2);
  PlayAtRandom(rig, 40);
  // The folder goes when this function returns, so the game that uses it must go first.
  rig.Stop();
}

// Sheets come with the game, so a faulty one is rightly an error. One that passes must be fit to play with.
void ReadSheet(Rig& rig, std::string_view content) {
  std::optional<XmlElement> document = XmlElement::Parse(content);
  if (!document) return;
  Log log;
  // The sheet's faults are counted in a log of its own and not in the game's, where Inspect would
  // take them for harm. Writing the document out and making the bowlers come before the count is
  // looked at, so faulty sheets must get through those too.
  const TeamSheet sheet = RowsOf(*document, log, "fuzzed");
  document->ToText();
  MakeHeadsetBowlers(sheet);
  if (log.errors() > 0) return;

  // Run for a scene made up for this reader, so that the settings hold both teams before an
  // innings is loaded.
  const auto field_the_sheet = [&sheet](Scene& scene) {
    TeamSelectionMainMEnu& settings = MatchSettingsOrDefault(scene);
    settings.MyTeamData_ = MakeRecords(sheet, SheetSide::MineBattingFirst);
    settings.OpponentTeamData_ = MakeRecords(sheet, SheetSide::Opponent);
  };
  Driver& game = rig.Start({.scene = "Sheet"}, {{"Sheet", field_the_sheet}});
  // Either innings will do, so long as an input always gets the same one.
  game.engine().LoadScene(content.size() % 2 ? kBatting : kBowling);
  PlayAtRandom(rig, 40);
}

// The names are what --reader= accepts. Each row pairs a reader with seeds written for the point
// at which that reader hands over to the input.
constexpr Reader kReaders[] = {
    {"mirror-link", ReadMirrorLink, MirrorLinkSeeds},
    {"game-data", ReadGameData, GameDataSeeds},
    {"tv-link", ReadTvLink, TvLinkSeeds},
    {"device-links", ReadDeviceLinks, DeviceLinkSeeds},
    {"token-link", ReadTokenLink, TokenLinkSeeds},
    {"lobby", ReadLobby, LobbySeeds},
    {"two-device-match", ReadTwoDeviceMatch, TwoDeviceMatchSeeds},
    {"web-reply", ReadWebReply, WebReplySeeds},
    {"save", ReadSave, SaveSeeds},
    {"settings", ReadSettings, SettingsSeeds},
    {"team-sheet", ReadSheet, TeamSheetSeeds},
};

}  // namespace

std::span<const Reader> Readers() { return kReaders; }

// The reference points into the constant table, so callers may keep it for the life of the
// program.
const Reader& ReaderNamed(std::string_view name) {
  const Reader* reader = std::ranges::find(kReaders, name, &Reader::name);
  if (reader == std::end(kReaders)) throw std::runtime_error(fmt::format("there is no reader \"{}\"", name));
  return *reader;
}

}  // namespace wickora::fuzz
