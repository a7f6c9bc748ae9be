/*
 * Checks that stored data outlives the engine that wrote it and that a damaged file or a failed
 * write costs no good data. Each test points an Engine at a TemporaryFolder, changes values
 * through its shared stores, and then reads the result through a second engine, the store itself
 * or the files on disk.
 */
#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "platform/storage/files.h"
#include "platform/storage/save_store.h"
#include "platform/storage/stored_settings.h"
#include "support/temporary_folder.h"

namespace wickora {
namespace {

TEST(StoredSettingsTest, EachKindHasItsOwnSlotAndSurvivesARestart) {
  const TemporaryFolder folder;
  Engine first({.data_folder = folder.path()});
  first.Shared<StoredSettings>().SetInt("Difficulty", 2);
  first.Shared<StoredSettings>().SetFloat("Difficulty", 0.1f);
  first.Shared<StoredSettings>().SetText("Difficulty", "Hard");
  // The first engine is still alive when the second opens the folder, so the values must reach the
  // disk during this frame and not at destruction.
  first.Advance(0.01f);

  Engine second({.data_folder = folder.path()});
  const StoredSettings& settings = second.Shared<StoredSettings>();
  EXPECT_EQ(settings.GetInt("Difficulty"), 2);
  EXPECT_EQ(settings.GetFloat("Difficulty"), 0.1f);
  EXPECT_EQ(settings.GetText("Difficulty"), "Hard");
}

TEST(StoredSettingsTest, ADamagedFileIsSetAsideAndTheDefaultsAreUsed) {
  const std::string damaged[] = {
      "",   R"({"int": {"Coins": 5)", R"({"int": {"Coins": 99999999999}})", R"({"int": {"Coins": "5"}})",
      "[]", std::string(100000, '[')};
  for (const std::string& content : damaged) {
    const TemporaryFolder folder;
    ReplaceFile(folder.path() / "settings.json", content);
    Engine engine({.data_folder = folder.path()});
    // The fallback of -1 differs from both 5 and 0, so a half-read value would show.
    EXPECT_EQ(engine.Shared<StoredSettings>().GetInt("Coins", -1), -1);
    engine.Shared<StoredSettings>().SetInt("Coins", 1);
    engine.Advance(0.01f);
    EXPECT_EQ(ReadFile(folder.path() / "settings.json.damaged"), content);
  }
}

TEST(SaveStoreTest, AFailedWriteKeepsTheOldFileAndIsLogged) {
  const TemporaryFolder folder;
  Engine engine({.data_folder = folder.path()});
  SaveStore& store = engine.Shared<SaveStore>();
  ValueTable match;
  match.SetInt("TotalScore", 12);
  ASSERT_TRUE(store.Write("QuickPlay.save", match));

  // The link takes the name of the ".new" file, and on Linux /dev/full refuses data with a "no
  // space" error.
  std::filesystem::create_symlink("/dev/full", folder.path() / "QuickPlay.save.new");
  EXPECT_FALSE(store.Write("QuickPlay.save", {}));
  EXPECT_EQ(engine.log().errors(), 1);
  EXPECT_EQ(store.Load("QuickPlay.save"), match);
}

}  // namespace
}  // namespace wickora
