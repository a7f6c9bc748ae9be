#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {

class Offscreen;

// What a player would see and hear. Places are window pixels from the top left.
struct View {
  struct Text {
    std::string name;
    std::string text;
  };
  struct Button {
    std::string name;
    std::string label;
    Vec2 centre;
  };
  struct Ball {
    Vec3 position;
    bool struck;
    int bounces;
  };

  std::string scene;
  float time_scale;
  bool speaking;
  int errors;
  int watchdogs;
  std::vector<Text> texts;
  std::vector<Button> buttons;  // Those that a finger on their centre would press.
  std::optional<Ball> ball;
};

void StayOnLoopback(GameConfig& config);

// Hands and eyes on a whole game with no window and no sound device, on a simulated clock. Input takes effect in the
// next frame. What cannot be done throws std::runtime_error.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  // The network stays on loopback unless `options` names an address. `extra_scenes` join the edition's own.
  explicit Driver(Options options = {}, std::vector<SceneEntry> extra_scenes = {});
  ~Driver();

  // Plays as on a slower or a faster machine: from now on a step is one of that many in a second.
  void SetPictureRate(int pictures_per_second) { picture_rate_ = pictures_per_second; }

  // Stops early if the game quits.
  void Step(int frames = 1);
  void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * picture_rate_))); }
  // False if it still does not hold after that long.
  bool StepUntil(const std::function<bool()>& holds, float max_seconds = 60);

  // Down in the next frame, up in the one after.
  void TapKey(Key key);
  // Touches a button's centre and lifts again, which takes two frames.
  void Press(std::string_view button);
  // A finger from one pixel to another in so many frames, and two more for coming down and lifting.
  void Swipe(Vec2 from, Vec2 to, int frames = 3);
  void Type(std::string_view text);

  View Look();
  std::optional<View::Ball> Ball();
  // The first showing text of that name.
  std::optional<std::string> TextOf(std::string_view name);
  bool CanPress(std::string_view button) { return FindButton(button).has_value(); }
  // Whether any text now showing contains these words.
  bool Shows(std::string_view words);
  const std::string& scene() { return engine_->scene().name(); }
  int errors() { return engine_->log().errors(); }
  void Shot(const std::filesystem::path& file);

  // Ends the game as closing its window does.
  void Quit();
  bool ended() const { return ended_; }

  Input& input() { return engine_->Shared<Input>(); }
  StoredSettings& settings() { return engine_->Shared<StoredSettings>(); }
  Engine& engine() { return *engine_; }

 private:
  std::optional<Vec2> FindButton(std::string_view name);

  int picture_rate_ = kFramesPerSecond;
  double seconds_ = 0;
  bool ended_ = false;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Offscreen> offscreen_;
};

}  // namespace wickora
