#include "app/editions.h"

#include "core/scene_names.h"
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

std::vector<SceneEntry> PhoneAndTvScenes() {
  return {
      SplashBefore(kGamePlay),
      {kGamePlay, BuildMenuScene},
      {kBatting, BuildBattingScene},
      {kBowling, BuildBowlingScene},
      {kBattingPractice, BuildBattingPractice},
      {kBattingPracticeVr, BuildBattingPracticeVr},
      {kBowlingPractice, BuildBowlingPractice},
      {kVrMainMenu, BuildVrMenu},
      {kBattingVr, BuildBattingVr},
      {kBowlingVr, BuildBowlingVr},
  };
}

std::vector<SceneEntry> MirrorScenes() {
  return {
      SplashBefore(kGamePlay),
      {kBatting, BuildBattingScene},
      {kBowling, BuildBowlingScene},
      {kGamePlay, BuildMirrorScene},
  };
}

}  // namespace

std::vector<SceneEntry> ScenesOf(Edition edition) {
  switch (edition) {
    case Edition::Phone:
    case Edition::Tv:
      return PhoneAndTvScenes();
    case Edition::Mirror:
      return MirrorScenes();
    default:
      return {SplashBefore(kGamePlay)};
  }
}

}  // namespace wickora
