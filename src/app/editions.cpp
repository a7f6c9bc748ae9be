#include "app/editions.h"

#include "core/scene_names.h"
#include "scenes/classic/classic_scene.h"
#include "scenes/duel/duel_scenes.h"
#include "scenes/headset/headset_scenes.h"
#include "scenes/match/match_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/mirror/mirror_scene.h"
#include "scenes/older_vr/older_scenes.h"
#include "scenes/practice/practice_scenes.h"
#include "scenes/splash.h"

namespace wickora {
namespace {

using namespace scene_names;

SceneEntry SplashBefore(const char* first_scene) {
  return {kSplash, [first_scene](Scene& scene) { BuildSplash(scene, first_scene); }};
}

std::vector<SceneEntry> MatchAndPracticeScenes(void (*build_menu)(Scene&)) {
  return {
      SplashBefore(kGamePlay),
      {kGamePlay, build_menu},
      {kBatting, BuildBattingScene},
      {kBowling, BuildBowlingScene},
      {kBattingPractice, BuildBattingPractice},
      {kBattingPracticeVr, BuildBattingPracticeVr},
      {kBowlingPractice, BuildBowlingPractice},
      {kVrMainMenu, BuildVrMenu},
      {kBattingVr, BuildBattingVr},
      {kBowlingVr, BuildBowlingVr},
      {kLobby, BuildLobbyScene},
      {kSecondInningMp, BuildSecondInningScene},
      {kMultiplayer, BuildBattingScene},
  };
}

std::vector<SceneEntry> MirrorScenes(const char* first_scene) {
  return {
      SplashBefore(first_scene),
      {kBatting, BuildBattingScene},
      {kBowling, BuildBowlingScene},
      {kGamePlay, BuildMirrorScene},
  };
}

std::vector<SceneEntry> HeadsetScenes() {
  std::vector<SceneEntry> scenes = MirrorScenes(kHeadsetMenu);
  scenes.push_back({kHeadsetMenu, BuildHeadsetMenu});
  scenes.push_back({kVibrationTest, BuildVibrationTest});
  return scenes;
}

}  // namespace

std::vector<SceneEntry> ScenesOf(Edition edition) {
  switch (edition) {
    case Edition::Phone:
    case Edition::Tv:
      return MatchAndPracticeScenes(BuildMenuScene);
    case Edition::Classic:
      return MatchAndPracticeScenes(BuildClassicMenu);
    case Edition::Mirror:
      return MirrorScenes(kGamePlay);
    case Edition::Headset:
      return HeadsetScenes();
  }
  return {};
}

}  // namespace wickora
