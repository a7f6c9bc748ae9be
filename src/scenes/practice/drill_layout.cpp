/*
 * Lays out the stroke drill: two lists of strokes, a swipe bar, instruction cards and a closing
 * caption, all tied to one drill component on the stage's screen. The lists are generated from the
 * stroke sectors, so captions and arrows follow that table. The manager's links and its choice of
 * controls must be set before the drill is added, because the cards and the drill's own links are
 * drawn from them.
 */
#include "scenes/practice/drill_layout.h"

#include "practice/batting_practice.h"
#include "practice/floating_label.h"
#include "practice/net_bowler.h"
#include "practice/stroke_sectors.h"
#include "practice/swipe_practice.h"
#include "scenes/hint_card.h"

namespace wickora {
namespace {

constexpr Color kGlass = Rgb(0x071230, 0.78f);
// The list and the swipe bar share this width, which keeps them in one column.
constexpr float kListWidth = 250;
constexpr float kRowHeight = 36;
constexpr float kHeadingHeight = 48;

// Each entry has an arrow that points the way to swipe.
SwipeScriptWithoutBowler::StrokeList AddStrokeList(Widget& board, const std::string& name, bool lofted) {
  const std::span<const StrokeSector> sectors = StrokeSectors(lofted);
  // The panel grows with the number of strokes. For eleven it is 48 + 36 * 11 + 10 = 454 high, so
  // it ends at 92 + 454 = 546, 10 above the swipe bar at 556. A twelfth stroke would run into the
  // bar. Both lists are placed at the same spot, so they can be read just one at a time.
  const float height = kHeadingHeight + kRowHeight * static_cast<float>(sectors.size()) + 10;
  Picture& panel = theme::Box(board, name, At(20, 92, kListWidth, height), kGlass, 16);
  theme::Caption(panel, lofted ? "LOFTED STROKES" : "GROUND STROKES", At(18, 12, 220, 26));
  SwipeScriptWithoutBowler::StrokeList list{.panel = panel.object(), .entries = {}};
  float y = kHeadingHeight;
  for (const StrokeSector& sector : sectors) {
    // The icon points right when unturned. The minus sign is there because a widget's rotation
    // runs the opposite way to a sector's angle. The offset of 6 centres the 24-high arrow in its
    // 36-high row.
    theme::Symbol(panel, "Way", Icon::ArrowRight, At(18, y + 6, 24, 24), theme::kSky).rotation = -sector.middle_angle();
    // The number in the name is the count before this entry is added, so names start at 0. Entries
    // are stored in the order of the sectors, so an entry's index is also its sector's index.
    list.entries.emplace_back(theme::Label(panel, name + std::to_string(list.entries.size()), sector.caption,
                                           At(54, y, kListWidth - 66, kRowHeight),
                                           {.size = 20, .align = TextAlign::Left}));
    y += kRowHeight;
  }
  return list;
}

// Fills an object it is given, so it can serve as the recipe for the label. The words start empty
// and must be set when it is used.
void BuildPlayedAgainLabel(Object& object) {
  auto& pill = object.Add<Picture>();
  pill.place = At(anchor::kLeft, kListWidth - 44, 8, 180, 32);
  pill.color = theme::kGold;
  pill.corner_radius = theme::kRound;
  theme::Label(pill, "ShotPlayedText_", "", Inset(10, 0, 10, 0), {.size = 18, .color = theme::kNight});
  object.Add<FloatingLabel>();
}

// With swiping the player copies an arrow from the list; with the second scheme the left of the
// screen aims. The card's name differs too.
Object& AddFirstInstruction(Object& screen, bool swipes) {
  const Hint swipe{Gesture::SwipeAnyWay, "LEARN THE STROKES",
                   "Swipe the way an arrow in the list points, and the batsman plays that stroke."};
  const Hint aim{Gesture::SwipeAnyWay, "AIM THE ARROW", "Drag on the left of the screen to point where you will hit."};
  return AddHintCard(screen, swipes ? "InstructionWithoutLoft_" : "InstructionWithoutLoft2_", swipes ? swipe : aim)
      .object();
}

// The second scheme's card has no button and returns early, leaving the drill unused. The swiping
// card gets a GOT IT button that calls the drill.
Object& AddLoftInstruction(Object& screen, bool swipes, SwipeScriptWithoutBowler& drill) {
  if (!swipes) {
    const Hint shot{Gesture::SwipeUpOrDown, "PLAY THE STROKE",
                    "Swipe on the right of the screen: up to loft the ball, down to keep it on the ground."};
    return AddHintCard(screen, "InstructionWithLoft2_", shot).object();
  }
  const Hint loft{Gesture::Tap, "NOW HIT IT IN THE AIR",
                  "Switch LOFT on, and swipe through the eleven lofted strokes."};
  Picture& card = AddHintCard(screen, "InstructionWithLoft_", loft);
  // The offset of 64 less the height of 54 puts the button 10 below the card's bottom edge. The
  // drill has no links yet when this callback is made, which does no harm because it runs on a
  // later tap.
  theme::PushButton(
      card, "HideInstructions", "GOT IT", At(anchor::kBottomRight, 0, 64, 160, 54),
      [&drill] { drill.HideInstructions(); }, theme::Tone::Primary);
  return card.object();
}

}  // namespace

// The component is created before its widgets because the loft card's button refers to it. Its
// links then take in the finished widgets in one assignment.
SwipeScriptWithoutBowler& AddStrokeDrill(const PracticeStage& stage, BattingPracticeGameManager& manager) {
  auto& drill = stage.screen.Add<SwipeScriptWithoutBowler>();
  Widget& board = theme::Group(stage.screen, "DrillBoard");
  // The meter inside is inset by 11 on each side, which leaves a strip 34 - 22 = 12 high.
  Picture& bar = theme::Box(board, "SwipeBar_", At(20, 556, kListWidth, 34), kGlass, theme::kRound);
  Text& caption = theme::Prompt(stage.screen, "PracticeWithBowlerText_", "Now practise with the bowler",
                                At(anchor::kTop, 0, 96, 460, 56));
  drill.links = {.PracticeManager_ = manager,
                 .batsman = manager.links->SwipePractice_,
                 .bowler = *manager.links->bowler_,
                 .instructions = stage.instructions,
                 .InstructionWithoutLoft_ = AddFirstInstruction(stage.screen, manager.SwipeControl_),
                 .InstructionWithLoft_ = AddLoftInstruction(stage.screen, manager.SwipeControl_, drill),
                 .board = board.object(),
                 .AllTextsWithoutLoft_ = AddStrokeList(board, "AllTextsWithoutLoft_", false),
                 .AllTextsWithLoft_ = AddStrokeList(board, "AllTextsWithLoft_", true),
                 .ShotPlayedText_ = {"ShotPlayedText", BuildPlayedAgainLabel},
                 .PracticeWithBowlerText_ = caption.object().parent()->SetActive(false),
                 .SwipeBarFill_ = theme::Meter(bar, "SwipeBarFill_", Inset(11)),
                 .SwipeBar_ = bar.object()};
  // The bar starts empty. It is reached through the links, so this must follow their assignment.
  drill.links->SwipeBarFill_->fill = 0;
  return drill;
}

}  // namespace wickora
