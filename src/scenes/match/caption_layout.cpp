/*
 * Lays the captions over a match's intro, umpire view, replay and dismissal. The intro and the
 * dismissal share a lower third, whose button covers the whole screen. Each function takes the
 * action for a tap from its caller and moves it into its button, so nothing here decides what
 * follows a scene.
 */
#include <fmt/format.h>

#include "art/theme.h"
#include "core/edition.h"
#include "match/innings_manager.h"
#include "match/match_settings.h"
#include "match/scorecards.h"
#include "scenes/interface_effects.h"
#include "scenes/match/match_screens.h"

namespace wickora {
namespace {

using namespace theme;

// A lower third with a prompt beneath, on a screen that takes a tap anywhere.
Picture& AddLowerThird(Object& view, const char* button, const char* prompt, std::function<void()> skip) {
  Canvas& screen = Screen(view, "Caption");
  PushButton(screen, button, "", Inset(), std::move(skip), Tone::Clear);
  Prompt(screen, prompt, ContinuePrompt(view.scene().engine()), At(anchor::kBottom, 0, -20, 320, 40));
  Picture& panel = Panel(screen, "LowerThird", At(anchor::kBottom, 0, -76, 860, 116));
  // The panel lies over the full-screen button, so it must let touches through; otherwise a tap on
  // the lower third would not reach the button.
  panel.takes_touches = false;
  return panel;
}

// What a broadcast lays over its opening pictures.
void AddBroadcastCorners(Parent screen) {
  Picture& tag = Box(screen, "LiveTag", At(24, 24, 112, 40), kRed, 8);
  Label(tag, "Live", "LIVE", Inset(34, 4, 8, 4), {.size = 24, .weight = FontWeight::Black});
  MakeBlink(Label(tag, "LiveLamp", "●", At(anchor::kLeft, 10, 0, 24, 24), {.size = 18}));
  // The posters sit 3 inside the frame, so 214 by 123 leaves them 208 by 117, which is exactly 16
  // by 9.
  AddPosterCarousel(screen, At(anchor::kTopRight, -24, 24, 214, 123));
}

}  // namespace

// Both results are string literals, so the pointer stays valid and the caller owns nothing.
const char* ContinuePrompt(Engine& engine) {
  return IsTvEdition(engine) ? "Press 'OK' to Continue" : "Tap to Continue";
}

void AddIntroCaption(MatchCast& cast, std::function<void()> skip) {
  // The settings know the teams as the player's and the opponent's. If the player bats, his team
  // is the batting one; otherwise the two swap.
  const int batting = cast.player_bats() ? cast.settings.MyTeamIndex_ : cast.settings.VersusTeamIndex_;
  const int bowling = cast.player_bats() ? cast.settings.VersusTeamIndex_ : cast.settings.MyTeamIndex_;
  Picture& panel = AddLowerThird(cast.intro, "SkipBtn", "DifferentSceneskipText_", std::move(skip));
  // AddLowerThird returns just the panel, so the screen is reached as its parent.
  AddBroadcastCorners(*panel.object().parent());
  Flag(panel, "BowlingFlag", bowling, At(anchor::kLeft, 22, 0, 96, 72));
  Label(panel, "BowlingTeam", std::string(TeamAt(bowling).full_name), At(134, 24, 200, 40),
        {.size = 30, .align = TextAlign::Left});
  Caption(panel, "BOWLING", At(134, 66, 200, 24));
  Flag(panel, "BattingFlag", batting, At(anchor::kRight, -22, 0, 96, 72));
  Label(panel, "BattingTeam", std::string(TeamAt(batting).full_name), At(anchor::kTopRight, -134, 24, 200, 40),
        {.size = 30, .align = TextAlign::Right});
  Caption(panel, "BATTING", At(anchor::kTopRight, -134, 66, 200, 24), TextAlign::Right);
  // On a panel 860 wide the team names end at 334 and begin again at 526. The badge, 164 wide and
  // centred, spans 348 to 512 and so clears both by 14.
  Picture& badge = Box(panel, "Badge", At(anchor::kCentre, 0, 0, 164, 48), kGold, kRound);
  Label(badge, "TeamText_", fmt::format("{} vs {}", TeamAt(bowling).short_name, TeamAt(batting).short_name), Inset(8),
        {.size = 22, .color = kNight});
}

// Adds a button over the whole view but no panel or prompt, so the umpire stays uncovered.
void AddUmpireViewTap(Object& umpire_view, std::function<void()> tap) {
  PushButton(Screen(umpire_view, "Caption"), "SkipUmpireSignal", "", Inset(), std::move(tap), Tone::Clear);
}

// Returned inactive, so the caller must activate it when a replay starts. Unlike the other
// captions, it takes a tap on its own button only.
Object& AddReplayCaption(Object& parent, std::function<void()> skip) {
  Canvas& screen = Screen(parent, "ReplayImage_");
  Picture& tag = Box(screen, "ReplayTag", At(24, 24, 176, 48), kGold, 8);
  Label(tag, "Replay", "REPLAY", Inset(44, 4, 10, 4), {.size = 28, .color = kNight, .weight = FontWeight::Black});
  Symbol(tag, "ReplayIcon", Icon::Restart, At(anchor::kLeft, 12, 0, 28, 28), kNight);
  const bool tv = IsTvEdition(parent.scene().engine());
  MenuButton(screen, "ReplaySkipBtn", Icon::Skip, tv ? "OK: SKIP" : "SKIP",
             At(anchor::kBottomRight, -24, -108, tv ? 200 : 160, 60), std::move(skip));
  return screen.object().SetActive(false);
}

BatsmanOutStats& AddOutCard(MatchCast& cast, std::function<void()> skip) {
  Picture& panel = AddLowerThird(cast.out_scene, "tapToContinueBtn_", "PlayerGoingBackText_", std::move(skip));
  // AddLowerThird names the panel "LowerThird", so a search by name has to use the new one from
  // here on.
  panel.object().SetName("PlayerGoingback");
  // The box ends at 288, and the bowler's name starts at 302 beside it.
  Picture& how_out = Box(panel, "HowOut", At(138, 68, 150, 30), kRed, 8);
  auto& card = panel.object().Add<BatsmanOutStats>();
  // The flag is made for team 0 whoever is batting, so the right one has to be set through these
  // links.
  card.links = {
      .manager = cast.manager,
      .TeamFlag_ = Flag(panel, "TeamFlag_", 0, At(anchor::kLeft, 22, 0, 96, 72)),
      .PlayerName_ = Label(panel, "PlayerName_", "", At(138, 16, 440, 46), {.size = 36, .align = TextAlign::Left}),
      .PlayerScore_ = Label(panel, "PlayerScore_", "", At(anchor::kTopRight, -24, 12, 240, 54),
                            {.size = 46, .color = kGold, .align = TextAlign::Right}),
      .BowlerName_ = Label(panel, "BowlerName_", "", At(302, 68, 280, 30), {.size = 22, .align = TextAlign::Left}),
      .StrikeRateText_ = Label(panel, "StrikeRateText_", "", At(anchor::kTopRight, -24, 68, 240, 30),
                               {.size = 19, .color = kMuted, .align = TextAlign::Right}),
      .outText_ = Label(how_out, "outText_", "", Inset(3), {.size = 19}),
  };
  return card;
}

}  // namespace wickora
