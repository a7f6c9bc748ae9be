/*
 * Plays at random through a Driver. Each Act draws one number to choose between pausing, a button,
 * a key, a swipe or nothing, then lets some frames pass. Buttons are taken from what Look shows at
 * that moment.
 */
#include "driver/random_player.h"

#include <algorithm>

namespace wickora {
namespace {

// How readily he presses a button that he has picked, by a word in its name. The first row that fits counts.
constexpr std::pair<std::string_view, float> kReadiness[] = {
    {"ExitScreen", 0.01f}, {"Restart", 0.03f}, {"Exit", 0.03f}, {"mainMenuBtn_", 0.03f}, {"pausebtn_", 0.01f}, {"", 1},
};

constexpr Key kUsualKeys[] = {Key::Return, Key::Return, Key::Return, Key::Up,   Key::Down, Key::Left,
                              Key::Right,  Key::Pad0,   Key::Pad1,   Key::Pad2, Key::Pad3};

// The last row's empty word is found in every name, so the search cannot come up empty.
// "ExitScreen" must stand before "Exit", which would match it too.
float ReadinessFor(std::string_view button) {
  return std::ranges::find_if(kReadiness, [&](const auto& row) { return button.find(row.first) != button.npos; })
      ->second;
}

}  // namespace

void RandomPlayer::Act(Driver& game) {
  // The bounds add up: about 25% buttons, 30% keys, 25% swipes, 20% nothing, and a pause once in
  // 2000.
  const float choice = random_.Float(0, 1);
  if (choice < 0.0005f) {
    game.engine().SetApplicationPaused(true);
    game.engine().SetApplicationPaused(false);
  } else if (choice < 0.25f) {
    PressAnyButton(game);
  } else if (choice < 0.55f) {
    PressAnyKey(game);
  } else if (choice < 0.8f) {
    SwipeAnywhere(game);
  }
  game.Step(random_.Int(0, 20));
}

void RandomPlayer::PressAnyButton(Driver& game) {
  const std::vector<View::Button> buttons = game.Look().buttons;
  if (buttons.empty()) return;
  const auto play = std::ranges::find(buttons, "Play", &View::Button::name);
  const View::Button& button = play != buttons.end() && random_.Chance(0.4f) ? *play : random_.Pick(buttons);
  // Touches the point just seen instead of searching by name again, so of several buttons with one
  // name the picked one is pressed.
  if (random_.Chance(ReadinessFor(button.name))) game.Swipe(button.centre, button.centre, 0);
}

void RandomPlayer::PressAnyKey(Driver& game) {
  const Key key = random_.Chance(0.002f) ? Key::Escape : random_.Pick(kUsualKeys);
  game.input().ReportKey(key, true);
  game.Step(random_.Int(1, 8));
  game.input().ReportKey(key, false);
}

void RandomPlayer::SwipeAnywhere(Driver& game) {
  const Vec2 from = game.input().window_size() * Vec2{random_.Float(0.1f, 0.9f), random_.Float(0.2f, 0.8f)};
  const Vec2 to = from + Vec2{random_.Float(-120, 120), random_.Float(-120, 120)};
  game.Swipe(from, to, random_.Int(1, 6));
}

}  // namespace wickora
