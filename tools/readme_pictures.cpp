// Plays the game until each of the README's pictures is on the screen, and saves it in the folder given.
#include <fmt/format.h>

#include <stdexcept>

#include "driver/scripted_batsman.h"
#include "driver/scripted_bowler.h"
#include "match/game_manager.h"

namespace wickora {
namespace {

using std::filesystem::path;

void Await(Driver& game, const std::function<bool()>& holds) {
  if (!game.StepUntil(holds)) throw std::runtime_error("the game never showed what was to be pictured");
}

void PictureMenu(const path& file) {
  Driver game;
  Await(game, [&] { return game.CanPress("Play"); });
  game.Wait(1);
  game.Shot(file);
}

// An innings in which the moment may not come, as when no batsman is bowled, gives way to one on the next seed.
constexpr std::uint64_t kInningsToTry = 5;

// Bats until the moment comes, and takes the picture so many frames after it. Answers whether it came.
bool PictureInnings(const path& file, const std::function<bool(Driver&)>& moment, int frames_after,
                    std::uint64_t seed) {
  ScriptedBatsman batsman({.seed = seed, .hand = BattingHand::Right});
  Random whim(seed);
  int frames_since = -1;
  batsman.each_frame = [&] {
    if (frames_since < 0 && !moment(batsman.game())) return;
    if (++frames_since == frames_after) batsman.game().Shot(file);
  };
  while (frames_since < frames_after) {
    if (!batsman.AwaitBall()) return false;
    batsman.Face(VariedStroke(whim));
  }
  return true;
}

void PictureBatting(const path& file, const std::function<bool(Driver&)>& moment, int frames_after) {
  for (std::uint64_t seed = 1; seed <= kInningsToTry; ++seed) {
    if (PictureInnings(file, moment, frames_after, seed)) return;
  }
  throw std::runtime_error(fmt::format("{} innings ended before {}", kInningsToTry, file.filename().string()));
}

void PictureBowling(const path& file) {
  ScriptedBowler bowler({});
  Driver& game = bowler.game();
  Random whim(1);
  for (int ball = 0; ball < 22 && bowler.AwaitBall(); ++ball) bowler.Bowl(VariedBall(whim));
  bowler.AwaitBall();
  bowler.Aim({.line = -0.2f, .length = 3.5f});
  bowler.PressBowl();
  Await(game, [&] { return game.Ball().has_value(); });
  game.Step(1);
  game.Shot(file);
}

bool Showing(Driver& game, std::string_view object) { return game.engine().scene().Find(object); }

bool ReplaysAStrokeForSix(Driver& game) {
  return Showing(game, "OverviewReplayCamera") && game.engine().scene().Find<GameManager>()->delivery().boundary == 6;
}

void TakePictures(const path& folder) {
  std::filesystem::create_directories(folder);
  PictureMenu(folder / "menu.jpg");
  PictureBowling(folder / "bowling.jpg");
  PictureBatting(folder / "batting.jpg", ReplaysAStrokeForSix, 81);
  PictureBatting(
      folder / "wicket.jpg", [](Driver& game) { return Showing(game, "WicketReplayCamera"); }, 110);
}

}  // namespace
}  // namespace wickora

int main(int count, char** arguments) try {
  if (count != 2) throw std::runtime_error("give the folder for the pictures");
  wickora::TakePictures(arguments[1]);
} catch (const std::exception& error) {
  fmt::print(stderr, "wickora-pictures: {}\n", error.what());
  return 1;
}
