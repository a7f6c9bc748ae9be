#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "art/icons.h"
#include "platform/ui/controls.h"
#include "platform/ui/touch_areas.h"

// The look of every screen: night blue and gold, like a broadcast. Each builder makes a child object of that name
// under its parent and answers the widget on it, to be adjusted or linked.
namespace wickora::theme {

inline constexpr Color kNight = Rgb(0x071230);
inline constexpr Color kNavy = Rgb(0x10245a);
inline constexpr Color kBlue = Rgb(0x2a62e0);
inline constexpr Color kSky = Rgb(0x5cc8ff);
inline constexpr Color kGold = Rgb(0xffc531);
inline constexpr Color kRed = Rgb(0xe5384b);
inline constexpr Color kGreen = Rgb(0x27c26c);
inline constexpr Color kMuted = Rgb(0xa5b6de);

// A corner radius that makes a circle or a pill.
inline constexpr float kRound = 1000;

// An object, or any component on it.
struct Parent {
  Parent(Object& object) : object(object) {}
  Parent(const Component& component) : object(component.object()) {}
  Object& object;
};

struct Lettering {
  float size = 24;
  Color color = kWhite;
  FontWeight weight = FontWeight::Bold;
  TextAlign align = TextAlign::Centre;
  bool wraps = false;
  bool shadow = false;  // For text straight over the 3D picture.
};

enum class Tone {
  Primary,  // Gold: the one thing to do next.
  Normal,   // Blue.
  Quiet,    // Dark glass: choices, rows and controls over the play.
  Danger,   // Red.
  Clear,    // Not drawn at all: a tap anywhere.
};

using Action = std::function<void()>;

template <class W, class... Args>
W& Add(Parent parent, std::string name, const Place& place, Args&&... args) {
  W& widget = parent.object.CreateChild(std::move(name)).template Add<W>(std::forward<Args>(args)...);
  widget.place = place;
  return widget;
}

// Layout.
Canvas& Screen(Scene& scene, std::string name, int order = 0);
Canvas& Screen(Parent parent, std::string name, int order = 0);
Widget& Group(Parent parent, std::string name, const Place& place = Inset());

// Surfaces.
Picture& Box(Parent parent, std::string name, const Place& place, Color color, float corner_radius = 0);
// A dark slab that stops touches.
Picture& Panel(Parent parent, std::string name, const Place& place);
// A lighter patch on a panel.
Picture& Card(Parent parent, std::string name, const Place& place);
// Dims the whole screen and stops touches.
Picture& Veil(Parent parent, std::string name);

// A centred panel with a heading, over a veil. `root` is what to show and hide; `body` lies under the heading, 24
// inside the panel's edges, and is 48 narrower and 112 lower than the panel.
struct DialogParts {
  Picture& root;
  Picture& panel;
  Text& title;
  Widget& body;
};
DialogParts Dialog(Parent parent, std::string name, std::string title, float width, float height);

// Words.
Text& Label(Parent parent, std::string name, std::string text, const Place& place, const Lettering& style = {});
Text& Title(Parent parent, std::string name, std::string text, const Place& place, float size = 40);
// A small muted heading over a value or a group of choices.
Text& Caption(Parent parent, std::string text, const Place& place, TextAlign align = TextAlign::Left);
// A line on a dark pill, over the 3D picture. The pill is the text's parent, named `name` + "Pill".
Text& Prompt(Parent parent, std::string name, std::string text, const Place& place);

// Pictures.
Picture& Symbol(Parent parent, std::string name, Icon icon, const Place& place, Color color = kWhite);
// Flags are 4 wide to 3 high. Change one with `flag.texture = FlagTexture(engine, team)`.
Picture& Flag(Parent parent, std::string name, int team, const Place& place);
// The game's emblem and name, 4 wide to 1 high.
Widget& Logo(Parent parent, std::string name, const Place& place);
// A track with a bar in it; answers the bar, whose `fill` shows the amount.
Picture& Meter(Parent parent, std::string name, const Place& place, Color color = kGold);

// Controls.
Button& PushButton(Parent parent, std::string name, std::string label, const Place& place, Action on_click = {},
                   Tone tone = Tone::Normal);
// Round, and showing only its icon, which is its child "Icon".
Button& IconButton(Parent parent, std::string name, Icon icon, const Place& place, Action on_click = {},
                   Tone tone = Tone::Quiet);
// An icon at the left and a label beside it.
Button& MenuButton(Parent parent, std::string name, Icon icon, std::string label, const Place& place,
                   Action on_click = {}, Tone tone = Tone::Quiet);
// Buttons side by side, named `name` + their index. Mark the chosen one with Choose.
std::vector<Ref<Button>> Choices(Parent parent, const std::string& name, const std::vector<std::string>& labels,
                                 const Place& place, std::function<void(int)> on_choose);
Toggle& Switch(Parent parent, std::string name, std::string label, const Place& place, bool on = false);
Slider& SliderBar(Parent parent, std::string name, const Place& place, float value = 0);
InputField& Field(Parent parent, std::string name, std::string placeholder, const Place& place);
// Put the rows under its `content`.
ScrollBar& ScrollList(Parent parent, std::string name, const Place& place, float content_height);
Stick& ThumbStick(Parent parent, std::string name, const Place& place, Axis x_axis, Axis y_axis);

// Tables. A column runs from x for its width, measured from the row's left edge.
struct Column {
  std::string heading;
  float x = 0;
  float width = 100;
  TextAlign align = TextAlign::Centre;
};
struct RowParts {
  Picture& back;
  std::vector<Ref<Text>> cells;  // Each is named after the row, with its column's heading added.
};
Widget& TableHeader(Parent parent, std::span<const Column> columns, const Place& place);
// Rows are striped by their index.
RowParts TableRow(Parent parent, std::string name, std::span<const Column> columns, int index, const Place& place);

}  // namespace wickora::theme
