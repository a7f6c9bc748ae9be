// Plays whole matches with a random player and reports every fault. The same seeds give the same matches.

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <fstream>

#include "driver/soak.h"

namespace {

// The first number of statm is the total size and is read only to get past it. If the file cannot
// be read the answer is 0.
long ResidentMebibytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  // Pages to bytes to mebibytes: 25600 pages of 4096 bytes give 100.
  return resident * sysconf(_SC_PAGESIZE) >> 20;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace wickora;
  const std::map<std::string, Edition> editions{
      {"phone", Edition::Phone}, {"tv", Edition::Tv}, {"mirror", Edition::Mirror}, {"classic", Edition::Classic}};
  SoakPlan plan{.matches = 5};
  int sittings = 1;
  CLI::App app("Plays whole matches at random");
  app.add_option("--edition", plan.edition)->transform(CLI::CheckedTransformer(editions));
  app.add_option("--seed", plan.seed, "Of the first sitting");
  app.add_option("--sittings", sittings)->check(CLI::Range(1, 1000));
  app.add_option("--matches", plan.matches, "In each sitting")->check(CLI::Range(1, 1000));
  app.add_option("--rate", plan.pictures_per_second, "Pictures a second")->check(CLI::Range(5, 500));
  // Returns from main by itself on a bad option or a call for help.
  CLI11_PARSE(app, argc, argv);

  bool sound = true;
  // Each sitting takes the next seed: --seed 7 --sittings 3 plays 7, 8 and 9, and a fault in the
  // second comes back with --seed 8 alone.
  for (int i = 0; i < sittings; ++i, ++plan.seed) {
    const SoakResult result = Soak(plan);
    fmt::print("seed {}: {} matches, {} balls, {} watchdogs, {} launches, {:.0f} s of play, {} MiB resident\n",
               plan.seed, result.matches, result.balls, result.watchdogs, result.launches, result.game_seconds,
               ResidentMebibytes());
    for (const std::string& fault : result.faults) fmt::print("FAULT {}\n", fault);
    // Keeps the finished sittings' reports should a later one crash.
    std::fflush(stdout);
    // One fault settles the exit status, but the remaining sittings still run.
    sound &= result.faults.empty();
  }
  return sound ? 0 : 1;
}
