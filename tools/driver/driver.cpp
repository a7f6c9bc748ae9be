/*
 * Runs the game frame by frame on a clock that moves only in Step. Whatever takes time, such as
 * Swipe and StepUntil, goes through Step, which stops once the game has ended. Looking is done by
 * walking the widgets now shown, so each answer holds for the current frame only. Press and
 * CanPress share FindButton and Look uses the same PressablePoint, so they agree on what can be
 * pressed.
 */
#include "driver/driver.h"

#include <stdexcept>

#include "app/game.h"
#include "bowling/ball.h"
#include "core/play_status.h"
#include "platform/render/offscreen.h"
#include "platform/render/png.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui.h"
#include "scenes/sound.h"

namespace wickora {
namespace {

// The finger that Press and Swipe use, apart from any that a caller moves itself.
constexpr int kOwnFinger = -1;

std::string WordsOf(const Widget& widget) {
  if (const auto* text = dynamic_cast<const Text*>(&widget)) return text->text;
  if (const auto* field = dynamic_cast<const InputField*>(&widget)) return field->shown_text();
  return "";
}

// The pixel to touch, if it is a button that can be pressed now.
std::optional<Vec2> PressablePoint(Widget& widget) {
  // A button covered by another widget does not count, as a touch on its centre would not reach
  // it. Bounds are in canvas units, and the scale turns them into window pixels.
  const auto* button = dynamic_cast<const Button*>(&widget);
  if (!button || !button->interactable) return std::nullopt;
  const Vec2 centre = button->bounds().centre();
  if (widget.engine().Shared<Ui>().WidgetAt(centre) != button) return std::nullopt;
  return glm::round(centre * widget.input().canvas_scale());
}

}  // namespace

void StayOnLoopback(GameConfig& config) {
  config.address = "127.0.0.1";
  config.broadcast = "127.0.0.2";
}

Driver::Driver(Options options, std::vector<SceneEntry> extra_scenes) {
  if (options.config.address.empty()) StayOnLoopback(options.config);
  // The game's calendar starts at the real time and then follows seconds_: 60 steps at 60 a second
  // move it by 1000 ms. It holds `this`, so the engine must not outlive the driver.
  const auto calendar = [this, start = std::chrono::system_clock::now()] {
    return start + std::chrono::milliseconds(std::llround(seconds_ * 1000));
  };
  engine_ = StartGame(options, {.scenes = std::move(extra_scenes), .calendar = calendar});
}

// Defined here because the header only declares Offscreen, and destroying a unique_ptr needs the
// whole type.
Driver::~Driver() = default;

void Driver::Step(int frames) {
  for (int i = 0; i < frames && !ended_; ++i) {
    // Moved before the engine, so the game sees a calendar that already includes this frame.
    seconds_ += 1.0 / picture_rate_;
    engine_->Advance(1.0f / static_cast<float>(picture_rate_));
    if (engine_->quit_requested()) Quit();
  }
}

// Tests before each step and once more after the last, so a condition met by the final frame still
// counts. At 60 pictures a second, 60 seconds allow 3600 steps.
bool Driver::StepUntil(const std::function<bool()>& holds, float max_seconds) {
  for (int frame = 0; frame < max_seconds * picture_rate_ && !ended_; ++frame) {
    if (holds()) return true;
    Step();
  }
  return holds();
}

void Driver::TapKey(Key key) {
  input().ReportKey(key, true);
  input().ReportKey(key, false);
}

void Driver::Press(std::string_view button) {
  const auto point = FindButton(button);
  if (!point) throw std::runtime_error(fmt::format("there is no button \"{}\" to press", button));
  Swipe(*point, *point, 0);
}

// With 3 frames the finger moves to 1/3, 2/3 and the whole of the way, 5 steps in all. With 0 the
// loop, and its division, is skipped.
void Driver::Swipe(Vec2 from, Vec2 to, int frames) {
  input().ReportTouch(kOwnFinger, TouchPhase::Began, from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    input().ReportTouch(kOwnFinger, TouchPhase::Moved, Lerp(from, to, float(i) / float(frames)));
    Step();
  }
  input().ReportTouch(kOwnFinger, TouchPhase::Ended, to);
  Step();
}

void Driver::Type(std::string_view text) { input().ReportText(text); }

View Driver::Look() {
  View view{.scene = scene(),
            .time_scale = engine_->time_scale(),
            .speaking = IsCommentarySpeaking(engine_->scene()),
            .errors = errors(),
            .watchdogs = engine_->Shared<PlayStatus>().watchdogs,
            .ball = Ball()};
  engine_->Shared<Ui>().ForEachShown([&view](Widget& widget) {
    const std::string& name = widget.object().name();
    if (std::string words = WordsOf(widget); !words.empty()) view.texts.push_back({name, std::move(words)});
    if (const auto point = PressablePoint(widget)) {
      // The cast holds because PressablePoint gives a point only for a Button.
      const Ref<Text>& label = static_cast<Button&>(widget).label;
      view.buttons.push_back({name, label ? label->text : "", *point});
    }
  });
  return view;
}

std::optional<View::Ball> Driver::Ball() {
  const Object* object = engine_->scene().FindWithTag("Ball");
  if (!object) return std::nullopt;
  // An object with the tag but no ball script is reported as not struck, with no bounces.
  View::Ball seen{.position = object->position()};
  // Each edition's ball is a kind of the base ball.
  if (const BallScript* ball = object->Get<BallScript>()) {
    seen = {seen.position, ball->HittedWithBat_, ball->countBallBounces_};
  }
  return seen;
}

std::optional<std::string> Driver::TextOf(std::string_view name) {
  std::optional<std::string> found;
  engine_->Shared<Ui>().ForEachShown([&](Widget& widget) {
    if (found || widget.object().name() != name) return;
    if (std::string words = WordsOf(widget); !words.empty()) found = std::move(words);
  });
  return found;
}

bool Driver::Shows(std::string_view words) {
  bool found = false;
  engine_->Shared<Ui>().ForEachShown(
      [&](Widget& widget) { found |= WordsOf(widget).find(words) != std::string::npos; });
  return found;
}

std::optional<Vec2> Driver::FindButton(std::string_view name) {
  std::optional<Vec2> found;
  if (!engine_->scene().Find(name)) return found;
  engine_->Shared<Ui>().ForEachShown([&](Widget& widget) {
    // Passes over a button that cannot be pressed now, so a later one of the same name may be
    // found.
    if (!found && widget.object().name() == name) found = PressablePoint(widget);
  });
  return found;
}

void Driver::Shot(const std::filesystem::path& file) {
  const glm::ivec2 size = input().window_size();
  if (!offscreen_) offscreen_ = std::make_unique<Offscreen>(size.x, size.y);
  const Image picture = offscreen_->Draw(engine_->scene(), engine_->Shared<Ui>().Draw());
  file.extension() == ".jpg" ? SaveJpeg(picture, file) : SavePng(picture, file);
}

void Driver::Quit() {
  // Step, a command and the main program may each ask to quit; the engine is told once.
  if (!std::exchange(ended_, true)) engine_->Quit();
}

}  // namespace wickora
