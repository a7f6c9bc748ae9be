#pragma once

#include <functional>
#include <memory>

#include "driver/driver.h"

namespace wickora::fuzz {

// The game under test. It lasts from one input to the next, so a reader that keeps no state need not start another.
class Rig {
 public:
  // In place of the last game. It is host 1 of this process's loopback addresses.
  Driver& Start(Options options, std::vector<SceneEntry> extra_scenes = {});
  void Stop() { game_.reset(); }
  bool started() const { return game_ != nullptr; }
  Driver& game() { return *game_; }

  // Lays out what shows, and throws if an error has been logged or anything is in no finite place.
  void Inspect();

  // Sends one message to the game, from its partner or from another device.
  using Sender = std::function<void(std::string_view message, bool from_other)>;

  // A link's input is a script, with a frame after each line:
  //   @25     2.5 seconds pass
  //   #Name   the player presses that key or button if he can; "#Away" leaves the game and comes back
  //   !text   the other device sends the text
  //   text    the partner sends it
  void Play(
      std::string_view script, const Sender& send, const std::function<void()>& every_frame = [] {});

 private:
  void Press(std::string_view name);

  std::unique_ptr<Driver> game_;
};

// Takes the first line off a text.
std::string_view TakeLine(std::string_view& text);

}  // namespace wickora::fuzz
