#include "match/opponent_bowlers.h"

#include "core/teams.h"
#include "match/team_sheet.h"
#include "platform/scene/scene.h"

namespace wickora {

void OpponentTeamData::GetIndex(int team) {
  const HeadsetPlayerList bowlers = MakeHeadsetBowlers(ReadTeamSheet(engine(), TeamAt(team).sheet));
  OpponentTeamData_.insert(OpponentTeamData_.end(), bowlers.begin(), bowlers.end());
}

void OpponentTeamData::OnCreate() {
  if (scene().Find<OpponentTeamData>() == this) {
    object().KeepAcrossScenes();
  } else {
    object().Destroy();
  }
}

}  // namespace wickora
