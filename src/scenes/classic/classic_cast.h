#pragma once

#include "scenes/menu/menu_cast.h"

// What the builders of the classic menu share. Its pages all lie in one place at the right, each covering those made
// before it; the figures stand at the left.
namespace wickora {

struct ClassicCast {
  MenuTeams& teams;
  Canvas& screen;
  Object& stage;
};

// A hidden page, with a button of that name to go back if it is given an action. Its body is 752 by 568.
theme::DialogParts ClassicPage(const ClassicCast& cast, std::string name, std::string title, std::string back_name = "",
                               theme::Action back = {});
// The gold button at a page's bottom right.
Button& ClassicNextButton(const theme::DialogParts& page, std::string name, std::string label, theme::Action action);
// A row of choices with room for the chosen one to grow.
std::vector<Ref<Button>> ClassicSpacedChoices(theme::Parent parent, const std::string& name,
                                              const std::vector<std::string>& labels, const Place& place,
                                              std::function<void(int)> on_choose);
// A shirt that follows the colours of the player's team.
void ClassicShirt(const ClassicCast& cast, theme::Parent parent, int pattern, const Place& place);
// A gold frame and tick over a button, to show that it is chosen.
Widget& ClassicChosenMark(Button& button, std::string name);
// A hidden batsman at the front of the stage.
Object& ClassicModel(Object& parent, std::string name, const TeamKit& kit, int look);

// What the main menu needs of the team selection's first page.
struct ClassicTeamsPage {
  Widget& root;
  Text& heading;
  Widget& overs;
  Text& overs_text;
  Widget& series;
};
ClassicTeamsPage BuildClassicTeamSelection(const ClassicCast& cast, Widget& front_page);

}  // namespace wickora
