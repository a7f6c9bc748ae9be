/*
 * Pairs the game with a second engine in the same process and lets a script speak for that engine.
 * Both readers build a ScriptedDevice, which opens the lobby, links the two and checks that they
 * have paired, and then play the input through it. On every frame the second engine moves on and
 * polls its link before the game steps. The seeds are put together from encoded messages and
 * button presses.
 */
#include "fuzz/two_devices.h"

#include <stdexcept>

#include "core/scene_names.h"
#include "duel/lobby.h"
#include "support/loopback.h"

namespace wickora::fuzz {
namespace {

using namespace duel;

// A device that pairs with the game and then says whatever the script says.
class ScriptedDevice {
 public:
  ScriptedDevice(Rig& rig, bool game_hosts) : rig_(rig) {
    Driver& game = rig.Start({.scene = scene_names::kGamePlay});
    // The sender may be empty, because these lines only wait and press; a message line would call
    // it and throw.
    rig.Play("@0\n#MultiplayerButtonFunc\n@0\n", {});
    LobbyManager& lobby = *game.engine().scene().Find<LobbyManager>();
    game_hosts ? lobby.Host() : lobby.Join(LoopbackAddress(2));
    // The device takes the opposite part to the game: with an address it joins the game at host 1,
    // without one it hosts. The link must exist before the next Play, which polls it on every
    // frame.
    game_hosts ? link_.emplace(device_, LoopbackAddress(1), port_) : link_.emplace(device_, port_);
    Play("@2");
    if (link_->state() != PeerLink::State::Paired) throw std::runtime_error("the devices did not pair");
  }

  void Play(std::string_view script) {
    const auto send = [this](std::string_view text, bool from_other) {
      // The bare datagram goes past the link but leaves from the same host 2, so the game gets raw
      // bytes from its partner's own address.
      from_other ? static_cast<void>(device_.Shared<Network>().Send(LoopbackAddress(1), port_, text))
                 : link_->Send(text);
    };
    rig_.Play(script, send, [this] {
      // One physics step for each frame of the game keeps the two clocks together.
      device_.Advance(kPhysicsStep);
      link_->Poll();
    });
  }

 private:
  Rig& rig_;
  const int port_ = GameConfig().lobby_port;
  // Declared before the link, which is built on it and so has to be destroyed first.
  Engine device_{{.address = LoopbackAddress(2)}};
  std::optional<PeerLink> link_;
};

std::string Says(Message message) { return Encode(std::move(message)) + "\n"; }
std::string At(float time, Event event) { return Says(duel::Play{time, std::move(event)}); }

// From an accepted toss to the first ball, whoever has won it.
std::string TossAndAnthems(bool device_bats) {
  // Both the device's election and the player's own choice are in the script. A button that does
  // not show is ignored, so the same lines serve whichever side won.
  return "@16\n" + Says(Election{device_bats}) +
         "#BatOrBowlFunc0\n@2\n#SkiptossScene\n@11\n#skipBtn_\n@11\n#skipBtn_\n" + Says(Opening{0, 1, 10}) + "@20\n";
}

// The device sends the toss as host, so this suits only a game that has joined.
std::string DeviceHostsAndWinsToss(bool device_bats) {
  return Says(Seat{3, 1, true}) + "#ReadyBtn\n" + Says(Toss{3, 5, 1, true}) + TossAndAnthems(device_bats);
}

// One ball as the batting device tells it, after which the board stands at `figures`.
std::string BallFaced(const std::string& events, const InningsFigures& figures) {
  // Events carry their own times and can be sent on successive frames. The 9 seconds that follow
  // let the game play them out.
  return "#ReadyBtn_\n" + At(0, Guard{{0.3f, 0, 7}}) + At(0, RunUp{}) + events + At(6.5f, BallClosed{figures}) +
         "@90\n";
}

}  // namespace

void ReadLobby(Rig& rig, std::string_view script) {
  // Only exactly "host" makes the game host; an empty script joins.
  const bool game_hosts = TakeLine(script) == "host";
  ScriptedDevice(rig, game_hosts).Play(script);
}

Seeds LobbySeeds() {
  return {"host\n" + Says(Seat{5, 2, false}) + "!\x8f\xff\x01\x01\x82\xff\n#SelectOvers\n" + Says(Seat{6, 2, true}) +
              "#ReadyBtn\n" + TossAndAnthems(true),
          "join\n" + Says(Seat{5, 10, false}) + Says(Pause{}) + DeviceHostsAndWinsToss(false)};
}

void ReadTwoDeviceMatch(Rig& rig, std::string_view script) {
  ScriptedDevice device(rig, /*game_hosts=*/false);
  // "bat" speaks of the game, so the device bats on any other first line. TakeLine has removed
  // that line by the time the rest is played below, with a frame allowance of its own.
  device.Play(DeviceHostsAndWinsToss(TakeLine(script) != "bat"));
  if (rig.game().scene() != scene_names::kBatting) throw std::runtime_error("the two-device match did not start");
  device.Play(script);
}

Seeds TwoDeviceMatchSeeds() {
  const std::string hit = At(3.2f, Hold{true}) + At(3.3f, Hold{false}) + At(3.4f, Stroke{ShotName{2}, 1.1f, true}) +
                          At(3.6f, Hit{{0.2f, 0.8f, 6.5f}, {9.5f, 6.5f, -14.5f}});
  const std::string run = At(4, Call{RunCall::Run}) + At(6, RunCompleted{}) + At(6, RunsScored{});
  const std::string next_innings =
      "@60\n#ContinueBtnPausePanel_\n@20\n#MoveNextScene_\n" + Says(Opening{2, 3, 9}) + "@20\n";
  const std::string delivery = Says(Ready{{-0.2f, 0, 3.5f}, 1.8f}) + "@80\n";
  InningsFigures one_out{.CountBalls_ = 1};
  one_out.GotOutBatsman(kRunOut);
  one_out.SetNextStriker();

  // The game bowls in the first four and bats in the last. In the fourth, a count of one over uses
  // up the one-over innings, so the change of innings is reached after a single ball, and the
  // device then bowls.
  return {
      "bowl\n" + BallFaced(hit + run, {.CountScore_ = 1, .CountBalls_ = 1}),
      "bowl\n" + BallFaced(hit + At(6, Boundary{true}), {.CountScore_ = 6, .CountBalls_ = 1}) + Says(Pause{}) + "@10\n",
      "bowl\n" + BallFaced(hit + At(5, Dismissal{DismissalKind::CatchOut}), one_out) + "@50\n",
      "bowl\n" + BallFaced(At(4, Wide{}), {.CountScore_ = 3, .CountOvers_ = 1}) + next_innings + delivery,
      "bat\n" + delivery + Says(Pause{}) + Says(NextBowler{9}) + "@105\n#Away\n" + delivery,
  };
}

}  // namespace wickora::fuzz
