/*
 * Builds the developer displays, field markers and switches. Both entry points check the shared
 * GameConfig before creating anything. For the field, the stadium's parts and the two interface
 * objects go to one btnmanager, and a column of buttons calls its methods.
 */
#include "scenes/developer_aids.h"

#include "art/theme.h"
#include "core/edition.h"
#include "core/ground.h"
#include "frontend/interface_effects.h"
#include "platform/scene/engine.h"
#include "presentation/developer_aids.h"

namespace wickora {
namespace {

using namespace theme;

constexpr int kOverlayOrder = 2000;

// Read at the moment the aids are added, so changing the setting later neither adds nor removes
// them in a scene already built.
bool ForDevelopers(const Scene& scene) { return scene.engine().Shared<GameConfig>().developer; }

void AddMarkers(Object& root) {
  using Kind = drawGizmos::Kind;
  // Just the first entry spells out std::pair, and the others take their type from it. The legend
  // text explains these kinds by colour, so change the two together.
  for (const auto& [point, kind] : {std::pair{ground::kStrikerStance, Kind::playerPos},
                                    {ground::kRightArmRelease, Kind::spawnPos},
                                    {ground::kLeftArmRelease, Kind::spawnPos},
                                    {ground::kMarkerStart, Kind::targetPos}}) {
    root.CreateChild("Gizmo", point).Add<drawGizmos>(kind, 0.12f);
  }
  root.CreateChild("Probe", {0, ground::kStumpsHeight / 2, -ground::kCreaseZ}).Add<RayCaster>();
}

void AddLegend(Parent screen, const Place& place) {
  // The content is 230 high in a window of 80, so the legend scrolls. Longer text needs a larger
  // value here.
  constexpr float kHeight = 230;
  ScrollBar& legend = ScrollList(screen, "Legend", place, kHeight);
  Label(*legend.content, "LegendText",
        "Red: the striker's stance.\nBlue: the release points.\nYellow: the marker's start.\n"
        "A shows the frame rate.\nHold Escape for 5 s to see the frame time.",
        Strip(0, kHeight), {.size = 15, .align = TextAlign::Left, .wraps = true, .shadow = true});
  legend.object().Add<TextScrollingScript>().links = {.bar_ = legend};
}

void AddSwitches(Canvas& screen, btnmanager& switches) {
  struct Switch {
    const char* name;
    const char* label;
    void (btnmanager::*flip)();
  };
  // Each button is 34 high and the step is 38. Six buttons start at 100 and the last at 290, which
  // leaves y at 328 for the legend. Another entry moves the legend down by itself.
  float y = 100;
  for (const Switch& part : {Switch{"stadium", "Stands", &btnmanager::stadium},
                             {"Banners", "Boards", &btnmanager::Banners},
                             {"crowd_", "Crowd", &btnmanager::crowd_},
                             {"ground_", "Ground", &btnmanager::ground_},
                             {"TopUi", "Top", &btnmanager::TopUi},
                             {"BottomUi", "Bottom", &btnmanager::BottomUi}}) {
    // The method pointer is copied into the callback, so it does not matter that the table is gone
    // after the loop. The btnmanager is held by address and must outlive the buttons.
    PushButton(screen, part.name, part.label, At(anchor::kTopRight, -18, y, 130, 34),
               std::bind_front(part.flip, &switches), Tone::Quiet);
    y += 38;
  }
  AddLegend(screen, At(anchor::kTopRight, -18, y, 130, 80));
}

}  // namespace

void AddFrameRateAids(Scene& scene) {
  if (!ForDevelopers(scene)) return;
  Canvas& counter = Screen(scene, "FrameRate", kOverlayOrder);
  Text& rate = Label(counter, "FPSText_", "", At(0, 0, 100, 30), {.align = TextAlign::Left, .shadow = true});
  // The label starts switched off, and both components below are given this same one.
  rate.SetEnabled(false);
  counter.object().Add<fps_count>().links = {.label = rate};
  counter.object().Add<ShowFPS>().links = {.FPSText_ = rate};

  Canvas& overlay = Screen(scene, "FrameTime", kOverlayOrder);
  overlay.object().Add<FPSDebug>().links = {.fps_label =
                                                Label(overlay, "fps_label", "", At(anchor::kLeft, 10, 70, 360, 140),
                                                      {.size = 54, .align = TextAlign::Left, .shadow = true})};
}

void AddFieldAids(const Stadium& stadium, Object& top_interface, Object& bottom_interface) {
  if (!ForDevelopers(stadium.root.scene())) return;
  AddMarkers(stadium.root);
  Canvas& screen = Screen(stadium.root.scene(), "Switches", kOverlayOrder);
  auto& switches = screen.object().Add<btnmanager>();
  // The buttons reach these parts through links, so a new switch needs its target here as well as
  // an entry in AddSwitches.
  switches.links = {.Stadium = stadium.stands,
                    .uitop = top_interface,
                    .bottomui = bottom_interface,
                    .ground = stadium.field,
                    .banners = stadium.banners,
                    .crowd = stadium.crowd};
  AddSwitches(screen, switches);
}

}  // namespace wickora
