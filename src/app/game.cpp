#include "app/game.h"

#include <algorithm>
#include <stdexcept>

#include "app/editions.h"
#include "platform/input/input.h"
#include "platform/storage/files.h"
#include "scenes/developer_aids.h"

namespace wickora {
namespace {

void PrepareDataFolder(const std::filesystem::path& folder) {
  if (const std::error_code error = PrepareFolder(folder)) {
    throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
  }
}

std::string FirstScene(const Options& options, const std::vector<SceneEntry>& scenes) {
  if (options.scene.empty()) return scenes.front().name;
  if (std::ranges::count(scenes, options.scene, &SceneEntry::name) == 0) {
    throw std::runtime_error(fmt::format("--scene: this edition has no scene \"{}\"", options.scene));
  }
  return options.scene;
}

}  // namespace

std::unique_ptr<Engine> StartGame(const Options& options, EngineSetup setup) {
  std::ranges::move(ScenesOf(options.edition), std::back_inserter(setup.scenes));
  for (SceneEntry& entry : setup.scenes) {
    entry.build = [build = std::move(entry.build)](Scene& scene) {
      build(scene);
      AddFrameRateAids(scene);
    };
  }
  const std::string first_scene = FirstScene(options, setup.scenes);
  if (!options.data_folder.empty()) PrepareDataFolder(options.data_folder);
  setup.seed = options.seed;
  setup.data_folder = options.data_folder;
  setup.address = options.config.address;
  setup.broadcast_address = options.config.broadcast;
  if (options.receive_buffer_bytes) setup.receive_buffer_bytes = *options.receive_buffer_bytes;

  auto engine = std::make_unique<Engine>(std::move(setup));
  engine->log().SetVerbose(options.verbose);
  (engine->Shared<GameConfig>() = options.config).ChooseEdition(options.edition);
  engine->Shared<Input>().ReportWindowSize(options.width, options.height);
  engine->OpenScene(first_scene);
  return engine;
}

}  // namespace wickora
