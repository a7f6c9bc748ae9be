/*
 * Lets a random player loose on the game and checks it after every act. Play alternates his acts
 * with Inspect, which counts balls and results and records faults, and it stops once there is a
 * fault or enough matches have ended. Launch and Close bracket each Driver, so the game can be
 * shut and reopened within one sitting while the SoakResult goes on adding up.
 */
#include "driver/soak.h"

#include "core/play_status.h"
#include "core/settings_keys.h"
#include "driver/random_player.h"
#include "match/innings_manager.h"
#include "support/temporary_folder.h"

namespace wickora {
namespace {

// Seconds of play without a ball completed, or elsewhere without a change of scene, that count as a hang.
constexpr double kLongestBall = 300;
constexpr double kLongestStay = 4 * 3600;
constexpr float kChanceOfClosing = 0.0002f;

const InningsManager* ManagerOf(Driver& game) {
  for (const char* name : {"GameManager", "BowlingManager"}) {
    if (const Object* object = game.engine().scene().Find(name)) return object->Get<InningsManager>();
  }
  return nullptr;
}

bool AddsUp(const InningsFigures& figures, int overs) { return figures.IsPossible(overs) && figures.AddsUp(); }

class Sitting {
 public:
  // The complement gives the player a stream of his own; with equal seeds both generators would
  // draw the same numbers.
  explicit Sitting(const SoakPlan& plan) : plan_(plan), random_(plan.seed), player_(~plan.seed) {}

  SoakResult Play() {
    Launch();
    game_->settings().SetInt(keys::kControls, random_.Int(0, 2));
    while (result_.matches < plan_.matches && result_.faults.empty()) {
      player_.Act(*game_);
      Inspect();
      if (game_->ended() || random_.Chance(kChanceOfClosing)) Launch();
    }
    Close();
    return result_;
  }

 private:
  void Launch() {
    Close();
    game_ = std::make_unique<Driver>(Options{.edition = plan_.edition,
                                             .data_folder = folder_.path(),
                                             .seed = plan_.seed * 1000 + result_.launches++,
                                             .config = {.address = plan_.address}});
    game_->SetPictureRate(plan_.pictures_per_second);
    // With the name cleared, the next Inspect sees a change of scene and restarts last_progress_
    // on the new driver's clock.
    scene_.clear();
  }

  void Close() {
    if (!game_) return;
    if (!game_->ended()) game_->Quit();
    // These figures live in the driver, so they are taken before the reset below destroys it.
    result_.watchdogs += game_->engine().Shared<PlayStatus>().watchdogs;
    result_.game_seconds += game_->engine().real_time();
    game_.reset();
  }

  void Inspect() {
    const double now = game_->engine().real_time();
    if (std::exchange(scene_, game_->scene()) != game_->scene()) EnterScene(now);
    const InningsManager* manager = ManagerOf(*game_);
    if (manager) InspectInnings(*manager, now);
    if (game_->errors() > 0) Fault("an error was logged");
    if (now - last_progress_ > (manager && !manager->PanelShowing() ? kLongestBall : kLongestStay)) Fault("a hang");
  }

  void EnterScene(double now) {
    last_progress_ = now;
    result_counted_ = false;
    if (scene_ != "GamePlay") return;
    // Mostly short matches; the player changes the overs too.
    constexpr int kOvers[] = {1, 1, 1, 1, 2, 2, 3, 4, 5, 10};
    game_->settings().SetInt(keys::kTotalOvers, random_.Pick(kOvers));
  }

  void InspectInnings(const InningsManager& manager, double now) {
    if (manager.PanelShowing()) last_progress_ = now;
    const bool in_play = manager.delivery().bowled;
    // A ball is complete when bowled goes from true to false between two inspections.
    if (std::exchange(ball_in_play_, in_play) && !in_play) {
      ++result_.balls;
      last_progress_ = now;
      if (!AddsUp(manager.figures(), manager.total_overs())) Fault("the board does not add up");
    }
    // The result text can show through many inspections; result_counted_ lets it count once until
    // the scene changes.
    if (game_->engine().scene().Find("YouWonText_") && !std::exchange(result_counted_, true)) ++result_.matches;
  }

  void Fault(std::string_view what) {
    std::string showing;
    for (const View::Text& text : game_->Look().texts) showing += " [" + text.text + "]";
    // The launch count has already gone up when this is written: for plan seed 7, launch 1 ran on
    // driver seed 7000.
    result_.faults.push_back(fmt::format("seed {}: {} in \"{}\", launch {}, frame {}, time scale {}; showing{}",
                                         plan_.seed, what, scene_, result_.launches, game_->engine().frame_count(),
                                         game_->engine().time_scale(), showing));
  }

  SoakPlan plan_;
  Random random_;
  RandomPlayer player_;
  // Declared before game_ and so destroyed after it. All launches share it, so what one leaves
  // there is still there for the next.
  TemporaryFolder folder_;
  std::unique_ptr<Driver> game_;
  SoakResult result_;
  std::string scene_;
  double last_progress_ = 0;
  bool ball_in_play_ = false;
  bool result_counted_ = false;
};

}  // namespace

SoakResult Soak(const SoakPlan& plan) { return Sitting(plan).Play(); }

}  // namespace wickora
