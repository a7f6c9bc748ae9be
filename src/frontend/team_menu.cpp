/*
 * Carries a choice of teams from the flag buttons to the settings and shows the result on the
 * badges. ChooseTeam writes the stored settings and then calls on the match settings, which hold
 * the indices that team() reads; their callback, set in OnCreate, redraws the badges.
 */
#include "frontend/team_menu.h"

#include "core/settings_keys.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {

void StoreTeams(Engine& engine, int my_team, int versus_team) {
  auto& stored = engine.Shared<StoredSettings>();
  for (const char* key : {keys::kMyTeam, keys::kMyTeamIndex}) stored.SetInt(key, my_team);
  for (const char* key : {keys::kOpponentTeam, keys::kVersusTeamIndex}) stored.SetInt(key, versus_team);
}

// The settings outlive this menu.
void TeamMenu::OnCreate() {
  links->teamSelection_->on_teams_applied = [menu = Ref<TeamMenu>(this)] {
    if (menu) menu->ShowTeams();
  };
  links->teamSelection_->on_overs_chosen = [text = Ref<Text>(links->OverText_)](const std::string& caption) {
    if (text) text->text = caption;
  };
}

int TeamMenu::team(WhichTeam side) const {
  return side == WhichTeam::My ? links->teamSelection_->MyTeamIndex_ : links->teamSelection_->VersusTeamIndex_;
}

void TeamMenu::ChooseTeam(WhichTeam side, int team) {
  const int other = team_against(side);
  if (team == other) return;
  if (side == WhichTeam::My) {
    engine().Shared<StoredSettings>().SetInt(keys::kTeamSelection, 1);
    StoreTeams(engine(), team, other);
  } else {
    // The player's own team goes first on both paths: choosing 4 for the opponent while the player
    // has 2 stores 2 and 4.
    StoreTeams(engine(), other, team);
  }
  links->teamSelection_->MoveNextFromTeamSelection();
}

void TeamMenu::NextBtnTeamCardBorad() {
  links->MainScene_->SetActive(false);
  links->TossScene_->SetActive(true);
  links->teamSelection_->NextBtnCustomiztion();
  // Comes last, so that the badges show the teams as they stand after the call above.
  ShowTeams();
}

void TeamMenu::ShowTeams() {
  for (const TeamBadge& badge : links->badges) {
    const int shown = team(badge.side);
    if (badge.flag) badge.flag->texture = links->CountryFlags_.at(shown);
    if (badge.full_name) badge.full_name->text = TeamAt(shown).full_name;
    if (badge.short_name) badge.short_name->text = TeamAt(shown).short_name;
  }
  // An empty std::function throws when called, so this must be set before the teams are first
  // shown.
  links->on_teams_shown();
}

void FlagScroller::MarkFlags() {
  constexpr float kChosenScale = 1.12f;
  constexpr float kTakenOpacity = 0.3f;
  // Comes before the loop, which reads the chosen mark for the scale. With teams 2 and 5, the
  // first side's strip enlarges button 2 and greys button 5.
  Choose(links->FlagsBtn_, links->teams->team(WhichTeam_));
  for (int team = 0; team < std::ssize(links->FlagsBtn_); ++team) {
    Button& flag = *links->FlagsBtn_[team];
    flag.interactable = team != links->teams->team_against(WhichTeam_);
    flag.opacity = flag.interactable ? 1 : kTakenOpacity;
    flag.scale = flag.chosen ? kChosenScale : 1;
  }
}

}  // namespace wickora
