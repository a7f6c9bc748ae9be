/*
 * Builds the widgets that screens are made of, from small pieces up: Add makes the object, Box and
 * Label set its basic look, and the larger builders combine those and adjust the result. Buttons
 * get their colours from Dress and their text from AddLabel. Text and icon sizes taken from
 * bounds() are worked out once, while building, so a widget resized later keeps the old ones.
 */
#include "art/theme.h"

#include "platform/scene/scene.h"

namespace wickora::theme {
namespace {

constexpr float kPanelRadius = 18;
constexpr float kControlRadius = 12;

constexpr ButtonFace kGoldFace{Rgb(0xffd95e), Rgb(0xf6a713), Rgb(0xffeaa8, 0.9f), kNight};
constexpr ButtonFace kDisabledFace{Rgb(0x26324f, 0.8f), Rgb(0x1c2640, 0.8f), Rgb(0xffffff, 0.08f), Rgb(0x7583a6)};

// A button's look at rest and while pressed. Dress uses the Tone's number as an index into the
// table below, so its entries must keep the order of the enum.
struct Faces {
  ButtonFace normal, pressed;
};

// By Tone.
constexpr Faces kFaces[] = {
    {kGoldFace, {Rgb(0xe0950c), Rgb(0xeeb42e), Rgb(0xffeaa8), kNight}},
    {{Rgb(0x3b7af5), Rgb(0x1e4cc0), Rgb(0x9cc2ff, 0.55f)}, {Rgb(0x173c9c), Rgb(0x2355cc), Rgb(0x9cc2ff)}},
    {{Rgb(0x1d3678, 0.9f), Rgb(0x122556, 0.9f), Rgb(0x9cc2ff, 0.28f)}, {kBlue, kBlue, Rgb(0x9cc2ff)}},
    {{Rgb(0xf0505f), Rgb(0xbe2036), Rgb(0xffb3ba, 0.55f)}, {Rgb(0x9c1729), Rgb(0xc2283c), Rgb(0xffb3ba)}},
    {},
};

// Clear leaves before the chosen and disabled faces are set. Otherwise an invisible button would
// turn gold when chosen, or dark when disabled.
void Dress(Button& button, Tone tone) {
  const Faces& faces = kFaces[static_cast<int>(tone)];
  button.normal_face = faces.normal;
  button.pressed_face = faces.pressed;
  button.corner_radius = kControlRadius;
  if (tone == Tone::Clear) return;
  button.chosen_face = kGoldFace;
  button.disabled_face = kDisabledFace;
}

void AddLabel(Button& button, std::string text, const Place& place, TextAlign align) {
  // Text takes 42% of the button's height within limits: a height of 60 gives 25.2, while 30 would
  // give 12.6 and is raised to 17.
  const float size = std::clamp(button.bounds().size().y * 0.42f, 17.0f, 32.0f);
  button.label =
      Label(button, button.object().name() + "Label", std::move(text), place, {.size = size, .align = align});
  button.label->takes_ink = true;
}

Engine& EngineOf(Parent parent) { return parent.object.scene().engine(); }

// Anchored to the row's left edge and to its full height, so only the sideways offsets matter: x =
// 120 with a width of 80 covers 120 to 200 however wide the row is.
Place CellOf(const Column& column) { return {{{0, 0}, {0, 1}}, {{column.x, 0}, {column.x + column.width, 0}}}; }

}  // namespace

Canvas& Screen(Scene& scene, std::string name, int order) { return scene.Create(std::move(name)).Add<Canvas>(order); }

Canvas& Screen(Parent parent, std::string name, int order) {
  return Add<Canvas>(parent, std::move(name), Inset(), order);
}

Widget& Group(Parent parent, std::string name, const Place& place) {
  return Add<Widget>(parent, std::move(name), place);
}

Picture& Box(Parent parent, std::string name, const Place& place, Color color, float corner_radius) {
  Picture& box = Add<Picture>(parent, std::move(name), place);
  box.color = color;
  box.corner_radius = corner_radius;
  return box;
}

Picture& Panel(Parent parent, std::string name, const Place& place) {
  Picture& panel = Box(parent, std::move(name), place, Rgb(0x122862, 0.95f), kPanelRadius);
  panel.bottom_color = Rgb(0x071230, 0.95f);
  panel.border_width = 1.5f;
  panel.border_color = Rgb(0x7fa8ff, 0.35f);
  panel.takes_touches = true;
  return panel;
}

Picture& Card(Parent parent, std::string name, const Place& place) {
  Picture& card = Box(parent, std::move(name), place, Rgb(0x6f9bff, 0.13f), kControlRadius);
  card.border_width = 1;
  card.border_color = Rgb(0x9cc2ff, 0.2f);
  return card;
}

Picture& Veil(Parent parent, std::string name) {
  // Inset() without margins fills the parent, so the veil covers the screen only if its parent
  // does.
  Picture& veil = Box(parent, std::move(name), Inset(), Rgb(0x030918, 0.7f));
  veil.takes_touches = true;
  return veil;
}

// The name is copied rather than moved because four objects are named from it. The veil is the
// outermost of them, so hiding it hides the whole dialog. A panel of 600 by 400 leaves a body of
// 552 by 288.
DialogParts Dialog(Parent parent, std::string name, std::string title, float width, float height) {
  Picture& veil = Veil(parent, name);
  Picture& panel = Panel(veil, name + "Slab", At(anchor::kCentre, 0, 0, width, height));
  // Panel makes both colours slightly see-through; here they become opaque. Its bottom_color must
  // already be set, as it is reached through the arrow.
  panel.color.a = panel.bottom_color->a = 1;
  Text& heading = Title(panel, name + "Title", std::move(title), Strip(14, 50, 76), 34);
  Box(panel, "Rule", At(anchor::kTop, 0, 68, 72, 4), kGold, kRound);
  return {veil, panel, heading, Group(panel, name + "Body", Inset(24, 88, 24, 24))};
}

Text& Label(Parent parent, std::string name, std::string text, const Place& place, const Lettering& style) {
  Text& label = Add<Text>(parent, std::move(name), place);
  label.text = std::move(text);
  label.size = style.size;
  label.color = style.color;
  label.weight = style.weight;
  label.align = style.align;
  label.wraps = style.wraps;
  label.shadow = style.shadow;
  return label;
}

Text& Title(Parent parent, std::string name, std::string text, const Place& place, float size) {
  return Label(parent, std::move(name), std::move(text), place,
               {.size = size, .weight = FontWeight::Black, .shadow = true});
}

Text& Caption(Parent parent, std::string text, const Place& place, TextAlign align) {
  return Label(parent, "Caption", std::move(text), place, {.size = 16, .color = kMuted, .align = align});
}

Text& Prompt(Parent parent, std::string name, std::string text, const Place& place) {
  // The pill takes the place and the text only fills it, so moving or hiding the whole prompt
  // means acting on the text's parent.
  Picture& pill = Box(parent, name + "Pill", place, Rgb(0x071230, 0.82f), kRound);
  pill.border_width = 1.5f;
  pill.border_color = Rgb(0xffc531, 0.7f);
  return Label(pill, std::move(name), std::move(text), Inset(20, 2, 20, 2), {.size = 22});
}

Picture& Symbol(Parent parent, std::string name, Icon icon, const Place& place, Color color) {
  Picture& symbol = Box(parent, std::move(name), place, color);
  symbol.texture = IconTexture(EngineOf(parent), icon);
  return symbol;
}

Picture& Flag(Parent parent, std::string name, int team, const Place& place) {
  Picture& flag = Add<Picture>(parent, std::move(name), place);
  flag.texture = FlagTexture(EngineOf(parent), team);
  flag.corner_radius = flag.bounds().size().y * 0.08f;
  return flag;
}

Widget& Logo(Parent parent, std::string name, const Place& place) {
  Widget& logo = Group(parent, std::move(name), place);
  // Everything here scales with the height. At 240 by 60 the emblem takes the left 60 and the name
  // starts at 67.2; in a narrower shape than 4 to 1 the emblem would run into the words.
  const float height = logo.bounds().size().y;
  Add<Picture>(logo, "Emblem", At(0, 0, height, height)).texture = EmblemTexture(EngineOf(parent));
  Label(logo, "GameName", "WICKORA", Share(0.28f, 0.04f, 1, 0.72f),
        {.size = height * 0.55f, .weight = FontWeight::Black, .align = TextAlign::Left, .shadow = true});
  Label(logo, "GameKind", "C  R  I  C  K  E  T", Share(0.285f, 0.66f, 1, 0.94f),
        {.size = height * 0.2f, .color = kGold, .weight = FontWeight::Black, .align = TextAlign::Left, .shadow = true});
  return logo;
}

Picture& Meter(Parent parent, std::string name, const Place& place, Color color) {
  Picture& track = Box(parent, name + "Track", place, Rgb(0xffffff, 0.16f), kRound);
  // The bar spans the whole track, so the amount is shown through its `fill` and not by changing
  // its place.
  return Box(track, std::move(name), Inset(), color, kRound);
}

// The base of IconButton, MenuButton and Choices. It always creates a label, which MenuButton
// relies on when it moves and shrinks the text afterwards.
Button& PushButton(Parent parent, std::string name, std::string label, const Place& place, Action on_click, Tone tone) {
  Button& button = Add<Button>(parent, std::move(name), place);
  button.on_click = std::move(on_click);
  Dress(button, tone);
  AddLabel(button, std::move(label), Inset(10, 2, 10, 2), TextAlign::Centre);
  if (tone == Tone::Primary) button.label->weight = FontWeight::Black;
  return button;
}

Button& IconButton(Parent parent, std::string name, Icon icon, const Place& place, Action on_click, Tone tone) {
  Button& button = PushButton(parent, std::move(name), "", place, std::move(on_click), tone);
  // Replaces the radius that Dress has set, so it has to come after PushButton.
  button.corner_radius = kRound;
  const Vec2 size = button.bounds().size();
  // Measuring the shorter side keeps the icon square and inside a button that is not: 80 by 50
  // gives an icon of 28.
  const float side = std::min(size.x, size.y) * 0.56f;
  Symbol(button, "Icon", icon, At(anchor::kCentre, 0, 0, side, side)).takes_ink = true;
  return button;
}

Button& MenuButton(Parent parent, std::string name, Icon icon, std::string label, const Place& place, Action on_click,
                   Tone tone) {
  Button& button = PushButton(parent, std::move(name), std::move(label), place, std::move(on_click), tone);
  // A button 50 high gets an icon of 26, lying from 16 to 42. The label then starts at 54, 12
  // beyond it.
  const float side = button.bounds().size().y * 0.52f;
  Symbol(button, "Icon", icon, At(anchor::kLeft, 16, 0, side, side)).takes_ink = true;
  button.label->place = Inset(side + 28, 2, 12, 2);
  button.label->align = TextAlign::Left;
  // Applied after AddLabel's limits, so the text here can go down to 15.3.
  button.label->size *= 0.9f;
  return button;
}

std::vector<Ref<Button>> Choices(Parent parent, const std::string& name, const std::vector<std::string>& labels,
                                 const Place& place, std::function<void(int)> on_choose) {
  constexpr float kHalfGap = 4;
  Widget& row = Group(parent, name + "Row", place);
  // Widens the row by half a gap all round, to make up for the half gap around each button, so the
  // outer buttons end at the edges of `place`. Three labels in 300 make a row of 308, with buttons
  // of about 94.7 and gaps of 8.
  row.place.offsets = {place.offsets.min - kHalfGap, place.offsets.max + kHalfGap};
  const float share = 1 / static_cast<float>(labels.size());
  std::vector<Ref<Button>> buttons;
  for (int i = 0; i < std::ssize(labels); ++i) {
    buttons.emplace_back(PushButton(
        row, name + std::to_string(i), labels[i], Share(i * share, 0, (i + 1) * share, 1, kHalfGap),
        [on_choose, i] { on_choose(i); }, Tone::Quiet));
  }
  return buttons;
}

Toggle& Switch(Parent parent, std::string name, std::string label, const Place& place, bool on) {
  Toggle& toggle = Add<Toggle>(parent, std::move(name), place);
  toggle.on = on;
  toggle.on_color = kGreen;
  Dress(toggle, Tone::Quiet);
  // The wide right margin keeps the text away from that end of the control.
  AddLabel(toggle, std::move(label), Inset(16, 2, 76, 2), TextAlign::Left);
  return toggle;
}

Slider& SliderBar(Parent parent, std::string name, const Place& place, float value) {
  Slider& slider = Add<Slider>(parent, std::move(name), place);
  slider.value = value;
  slider.track_color = Rgb(0xffffff, 0.2f);
  slider.fill_color = kGold;
  return slider;
}

InputField& Field(Parent parent, std::string name, std::string placeholder, const Place& place) {
  InputField& field = Add<InputField>(parent, std::move(name), place);
  field.placeholder = std::move(placeholder);
  Dress(field, Tone::Quiet);
  // Must follow Dress, which would overwrite it with the Quiet faces. One face for both states
  // means that pressing the field does not change its colours.
  field.normal_face = field.pressed_face = {Rgb(0x040b20), Rgb(0x0a1738), Rgb(0x9cc2ff, 0.45f)};
  field.focus_color = kGold;
  return field;
}

ScrollBar& ScrollList(Parent parent, std::string name, const Place& place, float content_height) {
  ScrollBar& list = Add<ScrollBar>(parent, name, place);
  // The height is the caller's figure and is not measured from the rows, so it must be set again
  // when rows are added or removed.
  list.content_height = content_height;
  list.content = Group(list, name + "Content");
  list.thumb_color = kMuted;
  return list;
}

Stick& ThumbStick(Parent parent, std::string name, const Place& place, Axis x_axis, Axis y_axis) {
  Stick& stick = Add<Stick>(parent, std::move(name), place, x_axis, y_axis);
  stick.color = Rgb(0x071230, 0.5f);
  stick.corner_radius = kRound;
  stick.border_width = 2.5f;
  stick.border_color = Rgb(0xffffff, 0.55f);
  stick.knob_color = Rgb(0xffffff, 0.88f);
  return stick;
}

Widget& TableHeader(Parent parent, std::span<const Column> columns, const Place& place) {
  Widget& header = Group(parent, "TableHeader", place);
  // Headings and cells both get their place from CellOf, so they line up if the header and rows
  // are given the same columns and left edge.
  for (const Column& column : columns) Caption(header, column.heading, CellOf(column), column.align).color = kGold;
  return header;
}

RowParts TableRow(Parent parent, std::string name, std::span<const Column> columns, int index, const Place& place) {
  // Even rows are the brighter ones, beginning with row 0.
  RowParts row{Box(parent, name, place, Rgb(0x6f9bff, index % 2 == 0 ? 0.15f : 0.05f), 6)};
  const float size = std::clamp(row.back.bounds().size().y * 0.58f, 15.0f, 22.0f);
  for (const Column& column : columns) {
    // Cells start empty and follow the order of `columns`, so cells[i] belongs to columns[i]. Two
    // columns with the same heading would give two cells of the same name.
    row.cells.emplace_back(
        Label(row.back, name + column.heading, "", CellOf(column), {.size = size, .align = column.align}));
  }
  return row;
}

}  // namespace wickora::theme
