/*
 * Builds the whole classic menu: the stage with its figures, the pages at the right, the dialogs
 * over them and the ceremony that follows. BuildClassicMenu first makes the components that hold
 * the menu's logic, and the page builders then tie buttons to their methods and fill in their
 * links with the finished widgets. The front page comes first, because the other pages' links
 * refer to it. Pages start hidden except the front one. Shirts register themselves as followers of
 * the team's colours, and the teams are wired up after all the pages exist.
 */
#include "scenes/classic/classic_scene.h"

#include "art/store_shirts.h"
#include "core/sounds.h"
#include "frontend/classic/classic_menu.h"
#include "frontend/classic/reward_calendar.h"
#include "frontend/kit_store.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "scenes/classic/classic_cast.h"
#include "scenes/sound.h"
#include "scenes/splash.h"

namespace wickora {
namespace {

using namespace theme;

// Ties ClassicModel to MakeWayForModel: an object with this tag that the scene finds takes the
// pair's place on the stage.
constexpr char kModelTag[] = "MenuModel";

// Hides the stage's two players while a page shows a model of its own.
class MakeWayForModel final : public Component {
 public:
  explicit MakeWayForModel(Object& pair) : pair_(pair) {}
  // Checks in every late frame, so that the pair gives way and returns without the pages having to
  // say so. It relies on the lookup passing over inactive objects, since ClassicModel leaves its
  // models tagged but inactive.
  void OnLateFrame() override { pair_->SetActive(!scene().FindWithTag(kModelTag)); }

 private:
  Link<Object> pair_;
};

Object& AddClassicStage(Object& root, const MenuTeams& teams) {
  Object& stage = root.CreateChild("MenuStage");
  Object& pair = stage.CreateChild("Pair", {0.54f, 0, 1.7f});
  // Sits on the stage and not on the pair, because a component on the pair would be switched off
  // with it and could not bring it back.
  stage.Add<MakeWayForModel>(pair);
  AddMenuPair(pair, teams.my_kit, teams.versus_kit);
  // The pair stands only about 4 degrees off the line straight ahead, so a camera turned 23.5
  // degrees to the right sees it well to the left, clear of the pages.
  stage.CreateChild("MenuCamera", {0.1f, 1.35f, -4.5f}, {4.2f, 23.5f, 0}).Add<Camera>(36);
  return stage;
}

// A push button with a large icon above its label, both sized from the tile's bounds so that one
// function serves wide and narrow tiles.
Button& AddPageTile(Parent body, std::string name, Icon icon, std::string label, const Place& place, Action action,
                    Tone tone = Tone::Quiet) {
  Button& tile = PushButton(body, std::move(name), std::move(label), place, std::move(action), tone);
  const Vec2 size = tile.bounds().size();
  // The shorter side decides. If it is 200, the icon is 108 across, the label's centre lies 108 /
  // 2 + 12 = 66 below the tile's centre and its text is 21.6 high.
  const float side = 0.54f * std::min(size.x, size.y);
  tile.label->place = At(anchor::kCentre, 0, side / 2 + 12, size.x - 16, 44);
  tile.label->size = side / 5;
  Symbol(tile, "Icon", icon, At(anchor::kCentre, 0, -26, side, side), kGold).takes_ink = tone == Tone::Primary;
  return tile;
}

// A tile for each competition, in a row that fills the place.
void AddCompetitions(Parent body, const Place& place, MainMenuScript_& menu, Icon icon,
                     const std::vector<std::string>& headings) {
  Widget& row = Group(body, "Competitions", place);
  // Four headings get a quarter of the row each and start at 0, 0.25, 0.5 and 0.75. With no
  // headings the loop does not run, so the division by zero is never used.
  const float share = 1.0f / static_cast<float>(headings.size());
  for (float left = 0; const std::string& heading : headings) {
    std::string name = "QuickPlayFunc" + heading;
    // Only the object's name loses its spaces, as in QuickPlayFuncWORLDCUP. The menu still
    // receives the heading as it is shown, "WORLD CUP".
    std::erase(name, ' ');
    // The action holds its own copy of the heading, because the list it comes from is gone by the
    // time the tile is pressed.
    AddPageTile(row, name, icon, heading, Share(left, 0, left + share, 1, 6),
                [&menu, heading] { menu.QuickPlayFunc(heading); });
    left += share;
  }
}

Widget& AddClassicFrontPage(const ClassicCast& cast, MainMenuScript_& menu, PracticeSetup& practice) {
  const DialogParts page = ClassicPage(cast, "MenuPanel_", "MAIN MENU");
  AddPageTile(
      page.body, "Play", Icon::Stumps, "QUICK PLAY", Share(0, 0, 1, 0.5f, 6),
      [&menu] { menu.QuickPlayFunc("QUICK PLAY"); }, Tone::Primary);
  // Four equal columns in the lower half: slot(1) runs from 0.25 to 0.5 of the width.
  const auto slot = [](float column) { return Share(column / 4, 0.5f, (column + 1) / 4, 1, 6); };
  AddPageTile(page.body, "TournamentFunc", Icon::Trophy, "TOURNAMENTS", slot(0), [&menu] { menu.TournamentFunc(); });
  AddPageTile(page.body, "PracticeMode", Icon::Bat, "PRACTICE", slot(1), [&practice] { practice.PracticeMode(); });
  AddPageTile(page.body, "StoreBtnFunc", Icon::Shirt, "STORE", slot(2), [&menu] { menu.StoreBtnFunc(); });
  AddPageTile(page.body, "GetFreeCoinsBtn0", Icon::Gift, "FREE COINS", slot(3),
              [&menu] { menu.GetFreeCoinsBtn(MainMenuScript_::kFromMenu); });
  CoinPill(page.panel, At(anchor::kTopRight, -28, 18, 160, 48));
  // ClassicPage hides what it makes, so the menu's first page has to be shown again.
  page.root.Show();
  return page.root;
}

void AddPracticePages(const ClassicCast& cast, PracticeSetup& practice, Widget& front_page) {
  // Binds a method to the component and leaves its other arguments open, so the same helper serves
  // plain buttons and the rows of choices, which pass on the chosen index. It keeps a pointer, so
  // the component must outlive the buttons.
  const auto call = [&practice](auto operation) { return std::bind_front(operation, &practice); };
  const DialogParts modes =
      ClassicPage(cast, "PracticePanel_", "PRACTICE", "PracticeBackBtn", call(&PracticeSetup::PracticeBackBtn));
  // Kept by reference along with the bowling tile, because each gets its chosen mark further down,
  // when the links are filled in.
  Button& batting = AddPageTile(modes.body, "BattingBtn", Icon::Bat, "BATTING", Share(0, 0, 0.5f, 0.85f, 6),
                                call(&PracticeSetup::BattingBtn));
  Button& bowling = AddPageTile(modes.body, "BowlingBtn", Icon::Ball, "BOWLING", Share(0.5f, 0, 1, 0.85f, 6),
                                call(&PracticeSetup::BowlingBtn));
  ClassicNextButton(modes, "PracticeNextBtn", "NEXT", call(&PracticeSetup::PracticeNextBtn));

  const DialogParts page = ClassicPage(cast, "BattingPanel_", "BATTING PRACTICE", "battingModeBackBtn",
                                       call(&PracticeSetup::battingModeBackBtn));
  Caption(page.body, "BATTING HAND", Strip(10, 24));
  Caption(page.body, "BOWLING", Strip(160, 24));
  Caption(page.body, "SHOT", Strip(310, 24));
  ClassicNextButton(page, "BattingNextBtn_", "START", call(&PracticeSetup::NextBtnBattingPanel));
  // The links are set in one go once both pages stand. The rows of buttons are made inside the
  // initialiser, which runs in the order written; the hands hold left first and then right.
  practice.links = {
      .MenuPanel_ = front_page,
      .PracticePanel_ = modes.root,
      .BattingPanel_ = page.root,
      .BattingSelected_ = ClassicChosenMark(batting, "BattingSelected_"),
      .BowlingSelected_ = ClassicChosenMark(bowling, "BowlingSelected_"),
      .hands = {PushButton(page.body, "LHB_", "LEFT", At(0, 42, 372, 80), call(&PracticeSetup::LHBbtn), Tone::Quiet),
                PushButton(page.body, "RHB_", "RIGHT", At(380, 42, 372, 80), call(&PracticeSetup::RHBbtn),
                           Tone::Quiet)},
      .BowlingTypes_ = Choices(page.body, "BowlingTypes_", {"LEG SPIN", "OFF SPIN", "MEDIUM", "FAST"}, Strip(192, 80),
                               call(&PracticeSetup::BowlingTypeBtns)),
      .ShotsType_ = ClassicSpacedChoices(page.body, "ShotsType_", {"CUT", "PULL", "DRIVE", "SWEEP", "GLANCE"},
                                         Strip(348, 80), call(&PracticeSetup::ShotSelection)),
  };
}

// The store only shows its goods.
struct StoreShelf {
  const char* tab;
  std::optional<Icon> icon;  // Shirts are pictured in the team's colours.
  std::array<const char*, 3> goods;
};
constexpr StoreShelf kStoreShelves[] = {
    {"KITS", std::nullopt, {"CLASSIC", "HOOPS", "SASH"}},
    {"BATS", Icon::Bat, {"CLUB", "COUNTY", "TEST"}},
    {"GLOVES", Icon::Gloves, {"CLUB", "COUNTY", "TEST"}},
};

Widget& AddStoreShelf(const ClassicCast& cast, Parent body, const StoreShelf& shelf) {
  // Needs one entry for each item on a shelf, since the loop below indexes it by column.
  constexpr std::array kGrades{Rgb(0xd9a066), Rgb(0xd5def0), kGold};
  Widget& panel = Group(body, "PurchasingPanels_", Strip(80, 396, -6));
  for (int i = 0; i < std::ssize(shelf.goods); ++i) {
    Picture& card = Card(panel, "Goods", Share(i / 3.0f, 0, (i + 1) / 3.0f, 1, 6));
    const Place place = At(anchor::kTop, 0, 36, 200, 200);
    // Without an icon the column number becomes the shirt's pattern, so the third kit is drawn
    // with pattern 2.
    if (shelf.icon) {
      Symbol(card, "Picture", *shelf.icon, place, kGrades[i]);
    } else {
      ClassicShirt(cast, card, i, place);
    }
    Title(card, "GoodsName", shelf.goods[i], Strip(264, 40), 28);
    // Prices go by column alone, so the third bat costs as much as the third kit.
    Label(card, "GoodsPrice", fmt::format("{} COINS", kKitPrices[i]), Strip(312, 36), {.size = 22, .color = kGold});
  }
  return panel;
}

Widget& AddFreeCoinsPanel(const ClassicCast& cast, MainMenuScript_& menu) {
  const DialogParts dialog = Dialog(cast.screen, "FreeCoinsPAnel_", "FREE COINS", 520, 410);
  Symbol(dialog.body, "Icon", Icon::Gift, At(anchor::kTop, 0, 8, 110, 110), kGold);
  Label(dialog.body, "FreeCoinsText", "Win matches to earn coins.", Strip(136, 60), {.size = 26});
  PushButton(dialog.body, "CancelFreeCoinsBtnFunc", "CLOSE", At(anchor::kBottom, 0, 0, 472, 68),
             [&menu] { menu.CancelFreeCoinsBtnFunc(); });
  dialog.root.Hide();
  return dialog.root;
}

// Makes a card for each day with its coin, text and marker, and hands the calendar references to
// them in day order. The calendar itself is reached from here only by the claim button.
void AddRewardCalendar(const ClassicCast& cast, RewardCalendar& calendar, Widget& front_page) {
  const DialogParts dialog = Dialog(cast.screen, "RewardsPanel_", "DAILY REWARDS", 1140, 520);
  std::vector<RewardCalendar::Day> days;
  for (int day = 0; day < RewardCalendar::kDays; ++day) {
    const std::string number = std::to_string(day + 1);
    // Cards are 150 wide and start every 157, which leaves 7 between them: the third day, with
    // index 2, starts at 314. The empty action goes with a card that is only for looking at.
    Button& image =
        PushButton(dialog.body, "Day" + number, "DAY " + number, At(day * 157.0f, 62, 150, 236), {}, Tone::Quiet);
    image.interactable = false;
    // A card that cannot be pressed would take the disabled look, so that look is made the same as
    // the normal one.
    image.disabled_face = image.normal_face;
    image.label->place = Strip(12, 34);
    image.label->size = 24;
    Symbol(image, "Coin", Icon::Coin, At(anchor::kTop, 0, 58, 76, 76)).takes_ink = true;
    Text& coins = Label(image, "CoinsTexts" + number, "", Strip(146, 68, 8), {.wraps = true});
    coins.takes_ink = true;
    Text& marker = Label(Box(image, "Marker", At(anchor::kBottom, 0, 15, 96, 30), kRed, kRound), "DueDay" + number,
                         "TODAY", Inset(), {.size = 17});
    // Passes on the red box around the text, found as the text's parent object, so that the
    // calendar handles box and text as one.
    days.push_back({image, coins, *marker.object().parent()->Get<Widget>()});
  }
  PushButton(
      dialog.body, "ClaimButton", "CLAIM", At(anchor::kBottom, 0, 0, 360, 72), [&calendar] { calendar.ClaimButton(); },
      Tone::Primary);
  dialog.root.Hide();
  calendar.links = {.RewardsPanel_ = dialog.root,
                    .MenuPanel_ = front_page,
                    .HintText_ = Label(dialog.body, "HintText_", "", Strip(4, 40), {.size = 22, .color = kMuted}),
                    .DialyPackageImages_ = std::move(days)};
}

// Answers the text that shows the chosen overs.
Text& AddClassicPages(const ClassicCast& cast, MainMenuScript_& menu, Widget& front_page) {
  const auto call = [&menu](auto operation) { return std::bind_front(operation, &menu); };
  const DialogParts cups =
      ClassicPage(cast, "TornamentPanel_", "TOURNAMENTS", "TornamentBackBtn", call(&MainMenuScript_::TornamentBackBtn));
  // The four cups fill the upper half, and the tiles that lead to the series and league pages
  // share the lower half.
  AddCompetitions(cups.body, Share(0, 0, 1, 0.5f), menu, Icon::Trophy,
                  {"CHAMPIONSHIP", "WORLD T20", "WORLD CUP", "ASIA CUP"});
  AddPageTile(cups.body, "SeriesBtnFunc", Icon::List, "SERIES", Share(0, 0.5f, 0.5f, 1, 6),
              call(&MainMenuScript_::SeriesBtnFunc));
  AddPageTile(cups.body, "LeaguesBtn", Icon::People, "LEAGUES", Share(0.5f, 0.5f, 1, 1, 6),
              call(&MainMenuScript_::LeaguesBtn));
  const DialogParts series =
      ClassicPage(cast, "Series_", "SERIES", "SeiresBackBtnFunc", call(&MainMenuScript_::SeiresBackBtnFunc));
  AddCompetitions(series.body, Inset(), menu, Icon::Ball, {"HOME SERIES", "AWAY SERIES"});
  const DialogParts leagues =
      ClassicPage(cast, "Leagues_", "LEAGUES", "LeaguesBackBtnFunc", call(&MainMenuScript_::LeaguesBackBtnFunc));
  AddCompetitions(leagues.body, Inset(), menu, Icon::Globe, {"SUMMER LEAGUE", "WINTER LEAGUE"});

  const DialogParts store =
      ClassicPage(cast, "StorePanel_", "STORE", "BackBtnOnStore", call(&MainMenuScript_::BackBtnOnStore));
  std::vector<std::string> tabs;
  std::vector<Ref<Widget>> shelves;
  // Tabs and shelves grow side by side, so a tab's index is also the index of its shelf. Adding to
  // one list without the other would break that match.
  for (const StoreShelf& shelf : kStoreShelves) {
    tabs.emplace_back(shelf.tab);
    shelves.emplace_back(AddStoreShelf(cast, store.body, shelf));
  }
  // The constant tells the menu which page the request came from; the front page's tile passes
  // kFromMenu to the same method.
  ClassicNextButton(store, "GetFreeCoinsBtn1", "FREE COINS",
                    [&menu] { menu.GetFreeCoinsBtn(MainMenuScript_::kFromStore); });

  const ClassicTeamsPage teams = BuildClassicTeamSelection(cast, front_page);
  // The initialisers run in the order written, so the free coins dialog is made after the pages
  // that it has to cover.
  menu.links = {
      .MenuPanel_ = front_page,
      .TornamentPanel_ = cups.root,
      .Series_ = series.root,
      .Leagues_ = leagues.root,
      .TeamSelectionPanel_ = teams.root,
      .MainTextHeader_ = teams.heading,
      .OversPanel_ = teams.overs,
      .SeriesPanel_ = teams.series,
      .StorePanel_ = store.root,
      .StoreCharacter_ = ClassicModel(cast.stage, "StoreCharacter_", cast.teams.my_kit, 5),
      .PurchasesThingsBtns_ =
          Choices(store.body, "PurchasesThingsBtns_", tabs, Strip(6, 60), call(&MainMenuScript_::PurchasesThingsBtn)),
      .PurchasingPanels_ = std::move(shelves),
      .FreeCoinsPAnel_ = AddFreeCoinsPanel(cast, menu),
  };
  // Handed up to BuildClassicMenu, which needs it for WireMenuTeams.
  return teams.overs_text;
}

}  // namespace

DialogParts ClassicPage(const ClassicCast& cast, std::string name, std::string title, std::string back_name,
                        Action back) {
  const DialogParts page = Dialog(cast.screen, std::move(name), std::move(title), 800, 680);
  // A page must leave the stage at its left in view, so the full-screen root behind the panel is
  // made transparent.
  page.root.color = Color(0);
  page.panel.place = At(anchor::kRight, -20, 0, 800, 680);
  // Without an action there is no back button and the name goes unused, as on the front page.
  if (back) IconButton(page.panel, std::move(back_name), Icon::Left, At(24, 16, 52, 52), std::move(back));
  page.root.Hide();
  return page;
}

Button& ClassicNextButton(const DialogParts& page, std::string name, std::string label, Action action) {
  return PushButton(page.body, std::move(name), std::move(label), At(anchor::kBottomRight, 0, 0, 260, 64),
                    std::move(action), Tone::Primary);
}

std::vector<Ref<Button>> ClassicSpacedChoices(Parent parent, const std::string& name,
                                              const std::vector<std::string>& labels, const Place& place,
                                              std::function<void(int)> on_choose) {
  const auto buttons = Choices(parent, name, labels, place, std::move(on_choose));
  for (const Ref<Button>& button : buttons) {
    // Takes a twelfth of the width off each side: a button 120 wide loses 10 at either end and
    // keeps 100. The place is changed through its offsets, so the button stays centred where it
    // was.
    const Vec2 room{button->bounds().size().x / 12, 0};
    button->place.offsets = {button->place.offsets.min + room, button->place.offsets.max - room};
    button->label->size = 22;
  }
  return buttons;
}

Widget& ClassicChosenMark(Button& button, std::string name) {
  // The fill is transparent and only the border shows, so the button can still be read beneath its
  // frame. The corner radius is copied from the button to make the two outlines agree.
  Picture& frame = Box(button, std::move(name), Inset(), Color(0), button.corner_radius);
  frame.border_width = 4;
  frame.border_color = kGold;
  Symbol(Box(frame, "Badge", At(anchor::kTopRight, -12, 12, 36, 36), kGold, kRound), "Tick", Icon::Tick, Inset(7),
         kNight);
  return frame;
}

void ClassicShirt(const ClassicCast& cast, Parent parent, int pattern, const Place& place) {
  Picture& shirt = Add<Picture>(parent, "Shirt", place);
  // The texture is set when the followers are called, not here, and again at each later call. The
  // closure refers to the shirt and the settings directly and not through cast, which is a local
  // of BuildClassicMenu.
  cast.teams.followers.push_back([&shirt, &settings = cast.teams.settings, pattern] {
    shirt.texture = StoreShirtTexture(settings.MyTeamKit_, pattern);
  });
}

Object& ClassicModel(Object& parent, std::string name, const TeamKit& kit, int look) {
  Object& body = parent.CreateChild(std::move(name), {0.36f, 0, 0}, {0, 175, 0});
  MakeFigure(body, {.outfit = Outfit::Batsman, .moves = "menu_batsman", .kit = kit, .look = look});
  // Starts inactive, so that the pair keeps the stage until a page switches the model on.
  return body.SetTag(kModelTag).SetActive(false);
}

void BuildClassicMenu(Scene& scene) {
  Object& manager = scene.Create("MenuManager");
  // Both components are made before any page, since the buttons' actions refer to them. Their
  // links are filled in later by the page builders, and must be in place before a button is
  // pressed.
  auto& menu = manager.Add<MainMenuScript_>();
  auto& practice = manager.Add<PracticeSetup>();
  MenuTeams teams = AddMenuTeams(scene);

  Object& main_scene = scene.Create("MainScene_");
  AddSound(main_scene, sounds::kMenuMusic).loop = true;
  // The stage dresses its pair in the teams' kits, so the teams have to exist by now.
  const ClassicCast cast{teams, Screen(main_scene, "canvas_"), AddClassicStage(main_scene, teams)};
  Picture& plate = Panel(cast.screen, "LogoPlate", At(28, 20, 318, 82));
  plate.corner_radius = kRound;
  Logo(plate, "Logo", At(5, 5, 288, 72));

  Widget& front_page = AddClassicFrontPage(cast, menu, practice);
  AddPracticePages(cast, practice, front_page);
  Text& overs = AddClassicPages(cast, menu, front_page);
  // Comes after the pages, so that the rewards dialog lies above them.
  AddRewardCalendar(cast, manager.Add<RewardCalendar>(), front_page);

  const Ceremony ceremony = BuildCeremony(scene, teams, BuildLoadingScreen(scene));
  ceremony.tossSkipText_.text = ceremony.SkipbtnText.text = "TAP TO CONTINUE";
  ClickWithEveryButton(manager);
  // Called once the pages have added their shirts to the teams' followers and the ceremony has a
  // toss scene to pass on.
  WireMenuTeams(teams, overs, main_scene, ceremony.TossScene_);
}

}  // namespace wickora
