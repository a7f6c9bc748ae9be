/*
 * Tests the way into the program from outside: its options, its start, the text commands of the
 * driver, and the splash scene that leads to the first real one. The option tests call
 * ParseOptions directly, while the later ones run a TestGame and look at its answers or its texts.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "app/game.h"
#include "driver/commands.h"
#include "scenes/splash.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"

namespace wickora {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Puts the program's name in front, where an argument list has it. An empty result means that the
// start may go on; a number is the exit code.
std::optional<int> Parse(std::vector<const char*> arguments, Options& options) {
  arguments.insert(arguments.begin(), "wickora");
  return ParseOptions(static_cast<int>(arguments.size()), arguments.data(), "", options);
}

TEST(Options, ABadOneIsOneLineAndAFailure) {
  for (const char* bad : {"--edition=arcade", "--size=1280", "--size=0x0", "--seed=-1", "--address=1.2.3", "--colour",
                          "--config=/no/such/file", "--database-url=file:///etc", "--bat-port=70000"}) {
    Options options;
    testing::internal::CaptureStderr();
    // An option that is wrongly accepted gives no number, which value_or turns into 0, and so
    // fails here too.
    EXPECT_GT(Parse({bad}, options).value_or(0), 0) << bad;
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << bad;
  }
}

TEST(Options, TheCommandLineOverridesTheFile) {
  const TemporaryFolder folder;
  const std::string file = folder.path() / "wickora.toml";
  // The stream is a temporary, so the file is written and closed before Parse reads it.
  std::ofstream(file) << "edition = \"tv\"\nsize = \"1920x1080\"\nbat-port = 9100\ndeveloper = true\n";
  Options options;
  // The size is given in both places and the port only in the file, so 800 must win over 1920
  // while 9100 is kept.
  ASSERT_EQ(Parse({"--config", file.c_str(), "--size", "800x600"}, options), std::nullopt);
  EXPECT_EQ(options.edition, Edition::Tv);
  EXPECT_EQ(options.width, 800);
  EXPECT_EQ(options.config.bat_port, 9100);
  EXPECT_TRUE(options.config.developer);
}

TEST(Options, AnUnusableFolderOrSceneStopsTheStart) {
  // /dev/null is not a folder, so nothing can be made beneath it.
  EXPECT_THROW(StartGame({.data_folder = "/dev/null/saves"}), std::runtime_error);
  EXPECT_THROW(StartGame({.scene = "Golf"}), std::runtime_error);
}

TEST(DriverCommands, NonsenseIsRefusedAndTheDriverGoesOn) {
  TestGame game([](Scene& scene) { scene.Create("Short leg", {0.2f, 0, 3}); });
  for (const char* line : {"", "dance", "step", "step -1", "step 1.5", "step 1 2", "key Shift", "axis Horizontal",
                           "axis Tilt 1", "axis Horizontal nan", "touch 0 hover 1 1", "touch 0 down 1", "setting int",
                           "setting int A b", "app stop", "press Nothing", "find", "\xff"}) {
    EXPECT_THAT(Execute(game, line), StartsWith(R"({"ok":false,"error":)")) << line;
  }
  // Several of the refused lines are steps, and none may have moved the game on, not even "step 1
  // 2", which starts well.
  EXPECT_EQ(game.engine().frame_count(), 0u);
  EXPECT_EQ(Execute(game, "find Short leg"), R"({"ok":true,"position":[0.2,0,3]})");
  // The value is the rest of the line, spaces included. Without a value the same command reads the
  // setting back.
  Execute(game, "setting text KitIndex two words");
  EXPECT_EQ(Execute(game, "setting text KitIndex"), R"({"ok":true,"value":"two words"})");
  EXPECT_THAT(Execute(game, "look"), HasSubstr(R"("texts":[],"buttons":[],"ball":null)"));
}

TEST(Splash, ShowsTheLogoForThreeSecondsThenLoadsOnlyTheFirstSceneAskedFor) {
  const auto empty = [](Scene&) {};
  TestGame game({.scene = "Start"},
                {{"Start", [](Scene& scene) { BuildSplash(scene, "First"); }}, {"First", empty}, {"Second", empty}});
  // Just short of the three seconds. The loading text must then appear within the next 0.2.
  game.Wait(2.9f);
  EXPECT_TRUE(game.engine().scene().Find("logoObj"));
  ASSERT_TRUE(game.StepUntil([&] { return game.TextOf("progressText_") == "%"; }, 0.2f));
  // Asks for another scene while the first is loading. The bar must carry on and the game still
  // end up in "First".
  game.engine().scene().Find<LoadingBarScript>()->LoadLevelNext("Second");
  EXPECT_TRUE(game.StepUntil([&] { return game.TextOf("progressText_") == "50%"; }, 1));
  game.Wait(1);
  EXPECT_EQ(game.scene(), "First");
}

}  // namespace
}  // namespace wickora
