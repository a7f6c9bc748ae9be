/*
 * Collects an opponent's bowlers from its team sheet in one object that outlives the scene, which
 * EnsureOpponentBowlers finds or creates.
 */
#include "match/opponent_bowlers.h"

#include "core/teams.h"
#include "match/team_sheet.h"
#include "platform/scene/scene.h"

namespace wickora {

void OpponentTeamData::GetIndex(int team) { ReadOpponentTeamString(TeamAt(team).sheet); }

void OpponentTeamData::ReadOpponentTeamString(std::string_view sheet) {
  const HeadsetPlayerList bowlers = MakeHeadsetBowlers(ReadTeamSheet(engine(), sheet));
  OpponentTeamData_.insert(OpponentTeamData_.end(), bowlers.begin(), bowlers.end());
}

void OpponentTeamData::OnCreate() {
  // A newcomer finds the survivor instead of itself and goes, so the bowlers already gathered are
  // kept.
  if (scene().Find<OpponentTeamData>() == this) {
    object().KeepAcrossScenes();
  } else {
    object().Destroy();
  }
}

OpponentTeamData& EnsureOpponentBowlers(Scene& scene) {
  OpponentTeamData* survivor = scene.Find<OpponentTeamData>();
  return survivor ? *survivor : scene.Create("OpponentBowlers").Add<OpponentTeamData>();
}

}  // namespace wickora
