/*
 * Builds the settings dialog and the dialog that explains the control schemes, and returns an
 * action that opens each. A dialog's script sits on its root object: the widgets call the script,
 * and the links let the script reach the widgets. The sound and music switches are the exception,
 * as they call the sound script directly. Both dialogs read the schemes from one table, so a
 * scheme has the same number in each.
 */
#include "frontend/settings_panel.h"
#include "scenes/menu/menu_cast.h"

namespace wickora {
namespace {

using namespace theme;

// Each column is a stack of captioned rows.
Place CaptionedRow(Parent column, int index, std::string caption) {
  // Draws the caption and returns the place below it for the caller to fill. Rows are 118 apart:
  // index 2 has its caption at 236 and its control from 268 to 330.
  Caption(column, std::move(caption), Strip(index * 118, 26, 2));
  return Strip(index * 118 + 32, 62);
}

struct Scheme {
  const char* title;
  Icon icon;
  const char* batting;
  const char* bowling;
};

// A scheme's position here is the number passed to SetControlsFunc and ControlsButton, so changing
// the order changes what those numbers mean. The controls dialog makes a card for each entry, but
// the settings row names the first two one by one and must be extended by hand.
constexpr Scheme kSchemes[] = {
    {"SWIPE", Icon::Finger, "Swipe the way you want to hit the ball.",
     "Drag the marker, and touch an arrow for swing."},
    {"ZONES", Icon::Gamepad, "Aim the arrow in one zone; flick up or down in another to hit.",
     "One stick moves the marker, the other chooses the swing."},
};

// The offset of 14 centres the icon, 34 high, on the text, 62 high. Both take the card's ink, so
// they follow its colour along with the other inked parts.
void AddInkedLine(Button& card, Icon icon, std::string words, float y) {
  Symbol(card, "Icon", icon, At(26, y + 14, 34, 34)).takes_ink = true;
  Label(card, "SchemeHelp", std::move(words), At(76, y, 300, 62),
        {.size = 19, .weight = FontWeight::Regular, .align = TextAlign::Left, .wraps = true})
      .takes_ink = true;
}

}  // namespace

Action BuildSettingsPanel(MenuCast& cast) {
  const DialogParts dialog = ClosableDialog(cast, "SettingsPanel", "SETTINGS", {1040, 468}, "BackFromSettings");
  auto& panel = dialog.root.object().Add<SettingsPanel>();
  Widget& play = Group(dialog.body, "PlaySettings", Share(0, 0.02f, 0.475f, 1));
  Widget& devices = Group(dialog.body, "DeviceSettings", Share(0.525f, 0.02f, 1, 1));

  Widget& switches = Group(devices, "Switches", CaptionedRow(devices, 0, "SOUND"));
  Toggle& sound = Switch(switches, "SoundOnOffBtn", "SOUND", Share(0, 0, 0.49f, 1));
  Toggle& music = Switch(switches, "MusicOnOffBtn", "MUSIC", Share(0.51f, 0, 1, 1));
  // The switch reports whether it is on, but the sound script is told the opposite: turning the
  // switch on calls SoundOnOffBtn(false). Dropping the negation would reverse both switches.
  sound.on_change = [&audio = cast.sound](bool on) { audio.SoundOnOffBtn(!on); };
  music.on_change = [&audio = cast.sound](bool on) { audio.MusicOnOffBtn(!on); };

  Picture& volume = Card(devices, "Volume", CaptionedRow(devices, 1, "VOLUME"));
  // The 116 left free at the right makes room for the volume text, which is 80 wide and stands 16
  // from the edge.
  Slider& slider = SliderBar(volume, "SoundSlider", Inset(28, 0, 116, 0));
  slider.on_change = [&panel](float value) { panel.SetSoundVolume(value); };

  Widget& bat = Group(devices, "BatAddress", CaptionedRow(devices, 2, "BAT DEVICE"));
  PushButton(bat, "SaveBatNetworkSettings", "SAVE", Share(0.78f, 0, 1, 1),
             [&panel] { panel.SaveBatNetworkSettings(); });
  // The offset of -32 lifts this note out of the row to the level of its caption, since the fields
  // and the button fill the row itself. It stays hidden until something shows it.
  Text& updated =
      Label(bat, "UpdatedTxtBat_", "Saved", At(anchor::kTopRight, 0, -32, 104, 26), {.size = 19, .color = kGreen});
  updated.Hide();

  // The handlers hold the panel and not its links, so the widgets can be created while this struct
  // is still being filled.
  panel.links = {
      .sound = cast.sound,
      .ControllsBtns_ =
          Choices(play, "ControllsBtns_", {kSchemes[0].title, kSchemes[1].title}, CaptionedRow(play, 0, "CONTROLS"),
                  [&panel](int scheme) { panel.SetControlsFunc(scheme); }),
      .HandBtns_ = Choices(play, "HandBtns_", {"LEFT", "RIGHT"}, CaptionedRow(play, 1, "BATTING HAND"),
                           [&panel](int hand) { panel.SetHand(hand); }),
      .DifficultyBtns_ =
          Choices(play, "DifficultyBtns_", {"EASY", "HARD", "EXPERT"}, CaptionedRow(play, 2, "DIFFICULTY"),
                  [&panel](int difficulty) { panel.SetDifficulty(difficulty); }),
      .sound_switch = sound,
      .music_switch = music,
      .sound_slider = slider,
      .SoundPerce_ = Label(volume, "SoundPerce_", "", At(anchor::kRight, -16, 0, 80, 40), {.align = TextAlign::Right}),
      .IpField_ = Field(bat, "IpField_", "IP address", Share(0, 0, 0.5f, 1)),
      .PortField_ = Field(bat, "PortField_", "Port", Share(0.52f, 0, 0.76f, 1)),
      .UpdatedTxtBat_ = updated,
  };
  return [&panel] { panel.MoreSettingsFunc(); };
}

Action BuildControlsPanel(MenuCast& cast) {
  const DialogParts dialog = ClosableDialog(cast, "ControlsPanel", "CONTROLS", {868, 490}, "BackFromControls");
  auto& panel = dialog.root.object().Add<ControlsPanel>();
  // Gathered in a local and moved to the panel in one piece, once there is a card and a tick for
  // every scheme.
  ControlsPanel::Links links;
  for (int index = 0; const Scheme& scheme : kSchemes) {
    // The index is captured by value, since the loop goes on changing it; a reference would not
    // last beyond the loop. Cards are 400 wide and 420 apart, so the second runs from 420 to 820.
    Button& card = PushButton(
        dialog.body, "Controls_" + std::to_string(index), scheme.title, At(index * 420, 4, 400, 374),
        [&panel, index] { panel.ControlsButton(index); }, Tone::Quiet);
    card.label->place = Strip(150, 46);
    Symbol(card, "Icon", scheme.icon, At(anchor::kTop, 0, 30, 110, 110)).takes_ink = true;
    AddInkedLine(card, Icon::Bat, scheme.batting, 214);
    AddInkedLine(card, Icon::Ball, scheme.bowling, 286);
    links.Controls_.emplace_back(card);
    // Ticks are added in step with the cards, so the same index finds a card and its tick.
    links.ticks.emplace_back(Symbol(card, "Tick", Icon::Tick, At(anchor::kTopRight, -18, 18, 40, 40), kNight));
    ++index;
  }
  panel.links = std::move(links);
  return [&panel] { panel.ControlButtonMainMenu(); };
}

}  // namespace wickora
