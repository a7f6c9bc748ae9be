#pragma once

#include <functional>
#include <vector>

#include "art/figure.h"
#include "art/theme.h"
#include "frontend/main_menu.h"
#include "frontend/player_board.h"
#include "frontend/team_menu.h"

// What the builders of the menu scene share.
namespace wickora {

// The two sides as every part of the scene shows them.
struct MenuTeams {
  TeamSelectionMainMEnu& settings;
  TeamMenu& menu;
  TeamKit my_kit;
  TeamKit versus_kit;
  std::vector<TeamBadge> badges;
  std::vector<std::function<void()>> followers;  // Run whenever the teams are applied.

  const TeamKit& KitOf(WhichTeam side) const { return side == WhichTeam::My ? my_kit : versus_kit; }
};

void Dress(const TeamKit& kit, const KitColours& colours);
std::vector<TextureRef> AllFlagTextures(Engine& engine);

// Adds the match settings, in place of any that an earlier scene left, and their menu.
MenuTeams AddMenuTeams(Scene& scene);
// Comes last, once all the badges and followers are known.
void WireMenuTeams(const MenuTeams& teams, Text& overs, Object& menu_scene, Object& toss_scene);

// A batsman of one side and a bowler of the other pose on the pitch, while the camera drifts. Answers the
// stage that carries all three.
Object& AddMenuBackdrop(Object& root, const TeamKit& batting, const TeamKit& bowling, bool tv);

// A batsman of one side and a bowler of the other, posing side by side and facing -z.
void AddMenuPair(Object& stage, const TeamKit& batting, const TeamKit& bowling);

// The toss and the anthems, under one hidden object: showing it starts them.
struct Ceremony {
  Object& TossScene_;
  Text& tossSkipText_;
  Text& SkipbtnText;
};
Ceremony BuildCeremony(Scene& scene, MenuTeams& teams, LoadingBarScript& loading);

// What a front page and its panels are built on.
struct MenuCast {
  MenuTeams& teams;
  MainMenuScript& menu;
  MenuSound& sound;
  LoadingBarScript& loading;
  Canvas& screen;  // Panels go here, over the page.
  Widget& page;
};

// What either edition's front page gives the rest of the scene.
struct FrontPage {
  Text& MainTextHeader_;
  Text& OverText_;
  Widget& soundOn;
  Widget& soundOff;
};
FrontPage BuildPhonePage(MenuCast& cast);
FrontPage BuildTvPage(MenuCast& cast);

// The phone's panels. Each starts hidden, and its builder answers the action that opens it.
theme::Action BuildTeamPanels(MenuCast& cast);
theme::Action BuildStatisticsPanel(MenuCast& cast);
theme::Action BuildKitStore(MenuCast& cast);
theme::Action BuildRewardPanel(MenuCast& cast);
theme::Action BuildSettingsPanel(MenuCast& cast);
theme::Action BuildControlsPanel(MenuCast& cast);
theme::Action BuildOnlinePanel(MenuCast& cast);
// A panel that only says something.
theme::Action BuildNotice(MenuCast& cast, const std::string& name, std::string title, std::string words, Icon icon);

// A hidden dialog with a closing button of that name, which hides it again unless given another action.
theme::DialogParts ClosableDialog(MenuCast& cast, std::string name, std::string title, Vec2 size,
                                  std::string close_name, theme::Action on_close = {});

// A coin and the number of coins, on a dark pill.
Picture& CoinPill(theme::Parent parent, const Place& place);

// A flag button for each team, named `name` + its index, filling a place row by row.
std::vector<Ref<Button>> AddFlagGrid(theme::Parent parent, const std::string& name, const Place& place, int columns,
                                     std::function<void(int)> on_choose);

// Has every button made so far click, from a sound source on that object.
void ClickWithEveryButton(Object& speaker);

struct BoardLayout {
  int rows = kPlayersPerSide;
  int columns = 1;
  bool shows_hands = false;
};
// Rows named `name` + their index that fill a place, column by column. Without `on_choose` they cannot be pressed.
PlayerBoard AddPlayerBoard(theme::Parent parent, const std::string& name, const Place& place, BoardLayout layout,
                           std::function<void(int)> on_choose = {});

}  // namespace wickora
