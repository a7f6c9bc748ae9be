/*
 * Builds the online dialog, with a world ranking on the left, an account card at the top right and
 * a token card below it. The buttons call the login and link scripts, which get references to the
 * widgets in return. The login script is made anew with the scene, while the token link is kept
 * across scenes and found again. The action handed back shows the dialog and asks for the ranking
 * at each opening.
 */
#include "frontend/online/token_link.h"
#include "frontend/online/user_login.h"
#include "platform/scene/engine.h"
#include "scenes/menu/menu_cast.h"

namespace wickora {
namespace {

using namespace theme;

// The distance from the top of one ranking row to the next. The rows are drawn 3 lower than this,
// which leaves a gap between them.
constexpr float kRowHeight = 42;
constexpr Lettering kNote{.size = 19, .color = kMuted, .weight = FontWeight::Regular, .wraps = true};

// The header and the rows both use these columns, so they stay lined up. AddRankingRow fills its
// cells by position, so the order here must match its list of fields.
std::vector<Column> RankingColumns() {
  return {{"RANK", 8, 80}, {"NAME", 100, 230, TextAlign::Left}, {"SCORE", 340, 96}, {"WICKETS", 446, 100}};
}

// The caller needs the scroll bar back: its content holds the rows, and AddRankingRow sets its
// height.
ScrollBar& AddRankingList(Parent pane, CricUserLogin& login) {
  Caption(pane, "WORLD RANKING", At(4, 0, 300, 44));
  IconButton(pane, "CallleaderBoard", Icon::Restart, At(anchor::kTopRight, 0, 0, 44, 44),
             [&login] { login.CallleaderBoard(); });
  TableHeader(pane, RankingColumns(), Strip(50, 32));
  ScrollBar& list = ScrollList(pane, "Ranking", Inset(0, 86, 0, 0), 0);
  // Like any row, it goes when a ranking is drawn.
  Label(*list.content, "NoRanking", "No ranking has arrived yet.", Strip(150, 40), kNote);
  return list;
}

// Places count from 0. Place 2 gives a top of 84, a row 39 high and a content height of 126. A
// call replaces the content height with the bottom of its own row, so rows must be added in rising
// order or the list ends too early.
void AddRankingRow(ScrollBar& list, int place, const CricUserLogin::GlobalLeaderBoard& entry) {
  const float top = static_cast<float>(place) * kRowHeight;
  const RowParts row = TableRow(*list.content, "RankingRow", RankingColumns(), place, Strip(top, kRowHeight - 3));
  for (int cell = 0; const std::string& text : {entry.rank, entry.name, entry.score, entry.wickets}) {
    row.cells[cell++]->text = text;
  }
  list.content_height = top + kRowHeight;
}

Button& AddLoginStep(Parent panel, std::string name, std::string label, Action action) {
  return PushButton(panel, std::move(name), std::move(label), At(anchor::kBottom, 0, 0, 260, 56), std::move(action));
}

// Fills the same inset of the card as the login form, so it starts hidden and only one of these
// panels should show at a time.
Widget& AddLoginNotice(Parent card, std::string name, Icon icon, std::string words) {
  Widget& panel = Group(card, std::move(name), Inset(20, 52, 20, 18));
  Symbol(panel, "Icon", icon, At(anchor::kTop, 0, 6, 72, 72), kGold);
  Label(panel, "Words", std::move(words), Strip(88, 56), kNote);
  panel.Hide();
  return panel;
}

// The form and the two notices are three steps laid over one another. All three go into the login
// script's links, so that it can switch between them.
void AddLoginCard(Picture& card, CricUserLogin& login, ScrollBar& ranking) {
  Caption(card, "ACCOUNT", Strip(10, 34, 20));
  Widget& form = Group(card, "loginScr", Inset(20, 52, 20, 18));
  InputField& email = Field(form, "emailLogin", "User name or e-mail", Strip(4, 58));
  InputField& password = Field(form, "passwordLogin", "Password", Strip(74, 58));
  password.masked = true;
  AddLoginStep(form, "UserLogin", "LOG IN", [&login] { login.CallUserLogin(); });

  Widget& scanner = AddLoginNotice(card, "qrcanUi", Icon::Camera, "This device cannot scan a QR code.");
  AddLoginStep(scanner, "CallAfterUserQrScanner", "CONTINUE", [&login] { login.CallAfterUserQrScanner(); });
  Widget& scores =
      AddLoginNotice(card, "leaderBoardUI_score", Icon::Trophy, "Look for your score in the world ranking.");
  AddLoginStep(scores, "callLogoutScreen", "LOG OUT", [&login] { login.callLogoutScreen(); });

  // The row function is bound to the ranking through std::ref. Without it std::bind_front would
  // try to store a copy of the scroll bar, and new content heights would not reach the list on
  // screen. The list must therefore outlive the binding.
  login.links = {
      .emailLogin = email,
      .passwordLogin = password,
      .loginScr = form,
      .qrcanUi = scanner,
      .bgimg = Symbol(card, "bgimg", Icon::Lock, At(anchor::kTopRight, -20, 12, 30, 30), kMuted),
      .leaderBoardUI_score = scores,
      .g_leaderboard_holder_vertical = ranking.content,
      .g_leaderboard_btn_vertical = std::bind_front(AddRankingRow, std::ref(ranking)),
  };
}

// The first menu makes it, and later ones find it.
CommunicationManager& TokenLink(Scene& scene) {
  // The object survives a change of scene, so without this search a return to the menu would add a
  // second link and a second receiver.
  if (auto* link = scene.Find<CommunicationManager>()) return *link;
  Object& object = scene.Create("TokenLink");
  object.KeepAcrossScenes();
  auto& link = object.Add<CommunicationManager>();
  // The receiver sits on the same object as the link it refers to, so both are kept across scenes
  // together.
  object.Add<UdpReceiver>(link);
  return link;
}

void AddTokenCard(Picture& card, CommunicationManager& link) {
  Caption(card, "GAME TOKEN", Strip(10, 34, 20));
  // A link kept from an earlier menu still refers to that menu's label, so each new card must put
  // its own label here.
  link.outPutText_ = Label(card, "outPutText_", "No result has arrived yet.", Strip(50, 66, 20), kNote);
  Widget& row = Group(card, "TokenButtons", Strip(126, 66, 15));
  // Splits the row into quarters: slot(2) runs from 0.5 to 0.75 of its width.
  const auto slot = [](float index) { return Share(index / 4, 0, (index + 1) / 4, 1, 5); };
  const Ref<Button> buttons[] = {
      PushButton(row, "SendCredentialsPlay", "PLAY", slot(0), [&link] { link.SendCredentials("Play"); }),
      PushButton(row, "SendCredentialsStop", "STOP", slot(1), [&link] { link.SendCredentials("Stop"); }),
      PushButton(
          row, "GetTokenData", "TAKE", slot(2), [&link] { link.GetTokenData(); }, Tone::Quiet),
      PushButton(
          row, "StartComunication", "SEND", slot(3), [&link] { link.StartComunication(); }, Tone::Quiet),
  };
  for (const Ref<Button>& button : buttons) button->label->size = 20;
}

}  // namespace

Action BuildOnlinePanel(MenuCast& cast) {
  Scene& scene = cast.screen.scene();
  auto& login = scene.Create("UserLogin").Add<CricUserLogin>();
  const DialogParts dialog = ClosableDialog(cast, "leaderBoardUI", "ONLINE", {1160, 640}, "CloseOnline");
  // Built before the account card, which links the login script to this list.
  ScrollBar& ranking = AddRankingList(Group(dialog.body, "RankingPane", At(0, 0, 560, 528)), login);
  AddLoginCard(Card(dialog.body, "Account", At(anchor::kTopRight, 0, 0, 524, 304)), login, ranking);
  AddTokenCard(Card(dialog.body, "Token", At(anchor::kBottomRight, 0, 0, 524, 208)), TokenLink(scene));
  // The capture binds to the dialog's root widget itself, not to the local DialogParts, so the
  // action still works after this function has returned.
  return [&panel = dialog.root, &login] {
    panel.Show();
    login.CallleaderBoard();
  };
}

}  // namespace wickora
