/*
 * Keeps one game at a time on loopback addresses and drives it frame by frame from a script. Play
 * takes the script a line at a time, turns each into a wait, a press or a message, steps the game
 * and then inspects it, so harm shows up at the line that did it. Waits and whole scripts are
 * capped in frames, which bounds the time one input can take.
 */
#include "fuzz/rig.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "support/loopback.h"

namespace wickora::fuzz {
namespace {

// The fewest that still make each picture one frame.
constexpr int kRigPictureRate = 50;
constexpr int kLongestWait = 30 * kRigPictureRate;
constexpr int kLongestScript = 90 * kRigPictureRate;

constexpr std::pair<std::string_view, Key> kScriptKeys[] = {
    {"OK", Key::Return},   {"Escape", Key::Escape}, {"Left", Key::Left},
    {"Right", Key::Right}, {"Up", Key::Up},         {"Down", Key::Down},
};

// "25" gives 25 * 50 / 10 = 125 frames, and anything from "300" up gives the cap of 1500. Text
// that is no number, or one above 65535, leaves the zero.
int FramesToWait(std::string_view tenths_of_a_second) {
  std::uint16_t tenths = 0;
  std::from_chars(tenths_of_a_second.data(), tenths_of_a_second.data() + tenths_of_a_second.size(), tenths);
  return std::min(tenths * kRigPictureRate / 10, kLongestWait);
}

void RequireFinitePlace(const Component& component) {
  const Object& object = component.object();
  // One NaN or infinity among the six numbers survives both the sum and the length, so a single
  // test covers them all.
  if (std::isfinite(glm::length(object.position() + object.euler()))) return;
  throw std::runtime_error(fmt::format("\"{}\" is in no finite place", object.name()));
}

}  // namespace

Driver& Rig::Start(Options options, std::vector<SceneEntry> extra_scenes) {
  // The old game must be gone before the new one is made, since both use host 1. References to it
  // end here.
  Stop();
  options.config.address = LoopbackAddress(1);
  options.config.broadcast = LoopbackAddress(9);
  game_ = std::make_unique<Driver>(std::move(options), std::move(extra_scenes));
  game_->SetPictureRate(kRigPictureRate);
  return *game_;
}

void Rig::Inspect() {
  Engine& engine = game_->engine();
  // Drawing comes first, so that errors it logs are counted below.
  engine.Shared<Ui>().Draw();
  engine.scene().ForEach<Body>(RequireFinitePlace);
  engine.scene().ForEach<Camera>(RequireFinitePlace);
  if (game_->errors() > 0) throw std::runtime_error("an error was logged");
}

void Rig::Play(std::string_view script, const Sender& send, const std::function<void()>& every_frame) {
  // The allowance is checked between lines only, so a last long wait may overrun it by up to 1500
  // frames.
  for (int frames_left = kLongestScript; frames_left > 0 && !script.empty() && !game_->ended();) {
    const std::string_view line = TakeLine(script);
    int frames = 1;
    if (line.starts_with('@')) {
      frames += FramesToWait(line.substr(1));
    } else if (line.starts_with('#')) {
      Press(line.substr(1));
    } else {
      const bool from_other = line.starts_with('!');
      send(line.substr(from_other), from_other);
    }
    // The hook runs before the game's own step, so a second device has acted by the time the game
    // looks.
    for (frames_left -= frames; frames > 0; --frames) {
      every_frame();
      game_->Step();
    }
    Inspect();
  }
}

void Rig::Press(std::string_view name) {
  // Key names win over buttons of the same name. A button that cannot be pressed is passed over,
  // as mutated scripts often name one.
  const auto* key = std::ranges::find_if(kScriptKeys, [name](const auto& row) { return row.first == name; });
  if (key != std::end(kScriptKeys)) {
    game_->TapKey(key->second);
    game_->Step();
  } else if (name == "Away") {
    game_->engine().SetApplicationPaused(true);
    game_->engine().SetApplicationPaused(false);
  } else if (game_->CanPress(name)) {
    game_->Press(name);
  }
}

std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find('\n'));
  // The last line may lack its newline: for "a" the minimum is 1, not 2, and the text ends up
  // empty.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

}  // namespace wickora::fuzz
