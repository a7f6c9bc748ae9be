/*
 * Turns the arguments into options, starts the engine from them and runs its window; a
 * std::exception ends in one line on stderr.
 */
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "platform/desktop/window.h"

int main(int argc, char** argv) {
  using namespace wickora;
  Options options{.seed = std::random_device()()};
  if (const auto status = ParseOptions(argc, argv, "Wickora, a 3D cricket game", options)) return *status;
  // Waits until after parsing because the default depends on the edition chosen there.
  if (options.data_folder.empty()) options.data_folder = DefaultDataFolder(options.edition);
  try {
    const auto engine = StartGame(options);
    GameWindow window(*engine,
                      {.title = "Wickora", .size = {options.width, options.height}, .fullscreen = options.fullscreen});
    window.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "wickora: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
