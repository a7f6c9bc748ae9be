// Measures one part of the table that bench/run prints. Each part is a process, so that its peak memory is its own.
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <numeric>
#include <stdexcept>

#include "driver/driver.h"
#include "platform/desktop/window.h"
#include "platform/render/renderer.h"

namespace wickora {
namespace {

// To be done in half a minute, the drawn match shows only one frame in so many.
constexpr int kFramesToAPicture = 8;
constexpr float kLongestMatchSeconds = 3600;
// A view that shows for fewer pictures says nothing about a frame rate.
constexpr std::size_t kFewestPictures = 20;

double SecondsOn(clockid_t clock) {
  timespec time;
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

class Stopwatch {
 public:
  explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : clock_(clock) {}
  double seconds() const { return SecondsOn(clock_) - start_; }

 private:
  clockid_t clock_;
  double start_ = SecondsOn(clock_);
};

void PrintRow(std::string_view what, const std::string& measured, std::string_view aim = "") {
  fmt::print("{:<40}{:<52}{}\n", what, measured, aim);
}

std::string PeakMemory() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return fmt::format("{} MiB", usage.ru_maxrss / 1024);
}

// A move of someone who sits through every cut-scene and replay, and swings at every ball.
void PlayOn(Driver& game) {
  for (const char* button : {"Play", "SkiptossScene", "tapToContinueBtn_", "BowlBtn_", "ContinueBtnPausePanel_"}) {
    if (game.CanPress(button)) return game.Press(button);
  }
  const auto ball = game.scene() == "Batting" ? game.Ball() : std::nullopt;
  const bool tutorial_waits = game.engine().time_scale() == 0;
  if (ball && !ball->struck && (tutorial_waits || std::abs(ball->position.z - 2) < 0.5f)) {
    return game.Swipe({640, 420}, {700, 260});
  }
  game.Step();
}

bool MatchIsOver(Driver& game) {
  if (game.engine().real_time() > kLongestMatchSeconds) throw std::runtime_error("the match never ended");
  return game.engine().scene().Find("YouWonText_");
}

void MeasureUndrawnMatch() {
  const Stopwatch watch;
  Driver game;
  while (!MatchIsOver(game)) PlayOn(game);
  PrintRow("a whole match undrawn", fmt::format("{:.0f} times real time", game.engine().real_time() / watch.seconds()),
           "500 or more");
  PrintRow("peak memory, undrawn", PeakMemory(), "60 MiB");
}

// `launch` is when the process was started, in nanoseconds of the calendar.
void MeasureStart(std::chrono::nanoseconds launch) {
  Driver game;
  GameWindow window(game.engine(), {});
  game.Step();
  window.Present(0);
  const std::chrono::duration<double> taken = std::chrono::system_clock::now().time_since_epoch() - launch;
  PrintRow("start to first picture", fmt::format("{:.2f} s", taken.count()), "0.4 s");
}

// The pictures taken through one camera.
struct Pictures {
  std::vector<double> seconds;
  double processor_seconds = 0, main_thread_seconds = 0;
  int smoothed = 0;
  int most_triangles = 0, most_calls = 0;

  double Each(double total) const { return total / static_cast<double>(seconds.size()); }
  std::string SmoothedShare() const { return fmt::format("{:.0f} %", Each(100 * smoothed)); }
  double Rate() const { return 1 / Each(std::reduce(seconds.begin(), seconds.end())); }
};

double NinetyNinthPercentile(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() * 99 / 100];
}

// A whole quick match in the game's own window, from the splash to the result.
class DrawnMatch {
 public:
  DrawnMatch() {
    window_.Present(0);
    for (int frame = 0; !MatchIsOver(game_); ++frame) PlayFrame(frame);
    std::erase_if(views_, [](const auto& view) { return view.second.seconds.size() < kFewestPictures; });
  }

  void PrintSummary() const {
    const auto& [name, busiest] = *std::ranges::min_element(views_, {}, [](auto& view) { return view.second.Rate(); });
    const auto& [scene, load] = *std::ranges::max_element(loads_, {}, [](auto& entry) { return entry.second; });
    PrintRow("busiest match view", fmt::format("{:.0f} frames/s, {}", busiest.Rate(), name), "70 or more");
    PrintRow("  its pictures with smoothed edges", busiest.SmoothedShare());
    PrintRow("99 % of a match's frames within", fmt::format("{:.1f} ms", 1000 * NinetyNinthPercentile(all_)), "20 ms");
    PrintRow("slowest scene load, with its picture", fmt::format("{:.2f} s, {}", load, scene), "0.3 s");
    PrintRow("peak memory, drawn", PeakMemory(), "200 MiB");
  }

  void PrintViews() const {
    constexpr const char* kColumns = "{:<40}{:>9}{:>10}{:>9}{:>9}{:>10}{:>10}{:>11}{:>7}\n";
    const auto in_ms = [](double seconds) { return fmt::format("{:.1f}", 1000 * seconds); };
    fmt::print("\n");
    fmt::print(kColumns, "view", "pictures", "frames/s", "99 % ms", "CPU ms", "main ms", "smoothed", "triangles",
               "calls");
    for (const auto& [name, view] : views_) {
      fmt::print(kColumns, name, view.seconds.size(), std::lround(view.Rate()),
                 in_ms(NinetyNinthPercentile(view.seconds)), in_ms(view.Each(view.processor_seconds)),
                 in_ms(view.Each(view.main_thread_seconds)), view.SmoothedShare(), view.most_triangles,
                 view.most_calls);
    }
  }

 private:
  // A picture is started in one frame and timed in the next, which shows it and starts its own while the game goes on,
  // as the window does in play.
  void PlayFrame(int frame) {
    const std::string scene = game_.scene();
    const Stopwatch wall, processor(CLOCK_PROCESS_CPUTIME_ID), main_thread(CLOCK_THREAD_CPUTIME_ID);
    PlayOn(game_);
    const bool loaded = game_.scene() != scene;
    const bool timed = frame % kFramesToAPicture == 1 && started_;
    if (loaded) {
      window_.Present(static_cast<float>(last_picture_));
      loads_[game_.scene()] = last_picture_ = wall.seconds();
    } else if (frame % kFramesToAPicture == 0) {
      window_.StartPicture(static_cast<float>(last_picture_));
    } else if (timed) {
      window_.StartPicture(static_cast<float>(last_picture_));
      last_picture_ = wall.seconds();
      const double processor_seconds = processor.seconds(), main_thread_seconds = main_thread.seconds();
      window_.ShowPicture();
      if (scene == "Batting" || scene == "Bowling") Note(scene, processor_seconds, main_thread_seconds);
    }
    started_ = !loaded && frame % kFramesToAPicture == 0;
  }

  void Note(const std::string& scene, double processor_seconds, double main_thread_seconds) {
    const DrawCounts& counts = window_.renderer().counts();
    Pictures& view = views_[scene + ": " + counts.camera];
    all_.push_back(last_picture_);
    view.seconds.push_back(last_picture_);
    view.processor_seconds += processor_seconds;
    view.main_thread_seconds += main_thread_seconds;
    view.smoothed += window_.renderer().smooth_edges;
    view.most_triangles = std::max(view.most_triangles, counts.triangles);
    view.most_calls = std::max(view.most_calls, counts.calls);
  }

  Driver game_;
  GameWindow window_{game_.engine(), {}};
  double last_picture_ = 0;
  bool started_ = false;  // In the frame before.
  std::vector<double> all_;
  std::map<std::string, Pictures> views_;
  std::map<std::string, double> loads_;
};

void Measure(const std::vector<std::string>& words) {
  if (words.size() == 2 && words[0] == "start") return MeasureStart(std::chrono::nanoseconds(std::stoll(words[1])));
  if (words.size() == 1 && words[0] == "undrawn") return MeasureUndrawnMatch();
  if (words.size() != 1 || words[0] != "drawn") throw std::runtime_error("say start NANOSECONDS, undrawn or drawn");
  const DrawnMatch match;
  match.PrintSummary();
  match.PrintViews();
}

}  // namespace
}  // namespace wickora

int main(int count, char** arguments) try {
  wickora::Measure({arguments + 1, arguments + count});
} catch (const std::exception& error) {
  fmt::print(stderr, "wickora-speed: {}\n", error.what());
  return 1;
}
