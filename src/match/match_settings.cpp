/*
 * Turns the stored overs and teams into the settings a match plays with. OnStart brings the overs
 * to an offered step, then applies the teams through MoveNextFromTeamSelection, which fills the
 * indexes that the kits and the team sheets are chosen by. ReadPlayersFromSheets is a separate
 * step and needs those indexes first.
 */
#include "match/match_settings.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/settings_keys.h"
#include "match/side.h"
#include "match/team_sheet.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

constexpr int kLongestShortMatch = 5;  // From here the overs jump to the most.
constexpr int kTestMatchKit = 10;

int StoredTeam(const StoredSettings& stored, const char* key, int fallback) {
  const int team = stored.GetInt(key, fallback);
  return IsTeamIndex(team) ? team : fallback;
}

// 1 to 4 go up by one, 5 to 9 jump to 10, and 10 or a value out of range starts again at 1.
int OversAbove(int overs) {
  if (overs >= kMostOvers || overs < 1) return 1;
  return overs >= kLongestShortMatch ? kMostOvers : overs + 1;
}

// 6 to 11 drop to 5 through the cap, anything higher gives 1, and 1 or less wraps round to 10.
int OversBelow(int overs) {
  if (overs <= 1) return kMostOvers;
  return overs > kMostOvers + 1 ? 1 : std::min(overs - 1, kLongestShortMatch);
}

}  // namespace

void TeamSelectionMainMEnu::OnStart() {
  object().KeepAcrossScenes();
  StadiumIndex_ = engine().Shared<StoredSettings>().GetInt(keys::kStadiumIndex);
  // Stepping up from one below keeps an offered count and rounds the others up: 5 gives
  // OversAbove(4) = 5, 7 gives OversAbove(6) = 10, and 1 gives OversAbove(0) = 1.
  StoreOvers(OversAbove(TotalOvers(engine()) - 1));
  MoveNextFromTeamSelection();
}

void TeamSelectionMainMEnu::SelectOvers() {
  StoreOvers(OversAbove(engine().Shared<StoredSettings>().GetInt(keys::kTotalOvers)));
}

void TeamSelectionMainMEnu::SelectOversDown() {
  StoreOvers(OversBelow(engine().Shared<StoredSettings>().GetInt(keys::kTotalOvers)));
}

void TeamSelectionMainMEnu::SetOversRemotely(int overs) {
  engine().Shared<StoredSettings>().SetInt(keys::kTotalOvers, overs);
}

void TeamSelectionMainMEnu::StoreOvers(int overs) {
  SetOversRemotely(overs);
  if (on_overs_chosen) on_overs_chosen(fmt::format("{} OVER", overs));
}

// The indexes come first because NextBtnCustomiztion reads them, and the callback comes last so
// that it finds the teams, the kits and the cleared first innings in place.
void TeamSelectionMainMEnu::MoveNextFromTeamSelection() {
  const auto& stored = engine().Shared<StoredSettings>();
  MyTeamIndex_ = StoredTeam(stored, keys::kMyTeam, kDefaultMyTeam);
  VersusTeamIndex_ = StoredTeam(stored, keys::kOpponentTeam, kDefaultVersusTeam);
  NextBtnCustomiztion();
  engine().Shared<FirstInnings>() = {};
  if (on_teams_applied) on_teams_applied();
}

void TeamSelectionMainMEnu::NextBtnCustomiztion() {
  const bool test_match = engine().Shared<StoredSettings>().GetInt(keys::kTestCricket) != 0;
  KitAndDressSelecion(MyTeamKit_, test_match ? kTestMatchKit : MyTeamIndex_);
  KitAndDressSelecion(OppositeTeamKit_, test_match ? kTestMatchKit : VersusTeamIndex_);
}

void TeamSelectionMainMEnu::KitAndDressSelecion(KitColours& kit, int team) {
  if (IsTeamIndex(team)) kit = TeamAt(team).kit;
}

void TeamSelectionMainMEnu::ReadPlayersFromSheets() {
  MyTeamData_ = MakeRecords(ReadTeamSheet(engine(), TeamAt(MyTeamIndex_).sheet), SheetSide::MineBattingFirst);
  OpponentTeamData_ = MakeRecords(ReadTeamSheet(engine(), TeamAt(VersusTeamIndex_).sheet), SheetSide::Opponent);
}

// Checks the range only, so 7 is returned as 7, while 0 or 11 gives kDefaultOvers; the stored
// value stays as it is.
int TotalOvers(Engine& engine) {
  const int overs = engine.Shared<StoredSettings>().GetInt(keys::kTotalOvers);
  return overs >= 1 && overs <= kMostOvers ? overs : kDefaultOvers;
}

TeamSelectionMainMEnu* FindMatchSettings(Scene& scene) { return scene.Find<TeamSelectionMainMEnu>(); }

TeamSelectionMainMEnu& MatchSettingsOrDefault(Scene& scene) {
  if (TeamSelectionMainMEnu* settings = FindMatchSettings(scene)) return *settings;
  auto& settings = scene.Create(kTeamSelectionObject).Add<TeamSelectionMainMEnu>();
  settings.MoveNextFromTeamSelection();
  settings.ReadPlayersFromSheets();
  return settings;
}

}  // namespace wickora
