/*
 * Builds the kit store, the daily coins dialog and a plain notice for short messages. Each builder
 * creates its dialog once and returns the action that opens it. The store and the reward have a
 * script on the dialog's root, and their close buttons are handed over to it, so both opening and
 * closing go through the script. The notice has no script, and its action just shows the dialog.
 */
#include <fmt/format.h>

#include "art/store_shirts.h"
#include "frontend/kit_store.h"
#include "scenes/menu/menu_cast.h"

namespace wickora {

using namespace theme;

namespace {

// The name must be the one given to ClosableDialog for this dialog, as the result of the search is
// used straight away.
Button& CloseButton(const DialogParts& dialog, std::string_view name) {
  return *dialog.panel.object().FindChild(name)->Get<Button>();
}

}  // namespace

Action BuildKitStore(MenuCast& cast) {
  // The array takes its size from kStoreKits. If that number grows without a new name here, the
  // missing entries are null pointers.
  constexpr std::array<const char*, kStoreKits> kKitNames{"CLASSIC", "HOOPS", "SASH", "STRIPES"};
  // The pitch is the card's width plus a gap of 16, or 267. The fourth card therefore runs from
  // 801 to 1052.
  constexpr float kCardWidth = 251, kCardPitch = kCardWidth + 16;
  const DialogParts dialog = ClosableDialog(cast, "StorePanel", "KIT STORE", {1100, 600}, "BackBtnOnStore");
  auto& store = dialog.root.object().Add<KitStore>();
  // Replaces the handler the button had, so leaving the store is now entirely up to
  // BackBtnOnStore.
  CloseButton(dialog, "BackBtnOnStore").on_click = [&store] { store.BackBtnOnStore(); };
  CoinPill(dialog.panel, At(24, 16, 160, 48));

  std::vector<Ref<Picture>> pictures;
  std::vector<Ref<Button>> select_buttons;
  for (int kit = 0; kit < kStoreKits; ++kit) {
    const std::string number = std::to_string(kit);
    Picture& card = Card(dialog.body, "KitCard", At(kit * kCardPitch, 4, kCardWidth, 484));
    pictures.emplace_back(Add<Picture>(card, "KitImagesForCustomization_" + number, At(anchor::kTop, 0, 20, 224, 224)));
    Title(card, "KitName", kKitNames[kit], Strip(262, 40), 28);
    // Kits beyond the end of the price list cost nothing and get a label where the others have an
    // unlock button.
    if (kit < std::ssize(kKitPrices)) {
      Button& unlock =
          MenuButton(card, "UnlockKitBtnFunc" + number, Icon::Coin, fmt::format("UNLOCK  {}", kKitPrices[kit]),
                     Strip(338, 58, 16), [&store, kit] { store.UnlockKitBtnFunc(kit); });
      unlock.label->align = TextAlign::Centre;
    } else {
      Label(card, "KitFree", "FREE", Strip(338, 58, 16), {.size = 24, .color = kGold});
    }
    // Made for free and priced kits alike, so the buttons and the pictures both have one entry per
    // kit, in kit order.
    select_buttons.emplace_back(PushButton(card, "SelectKitBtnFunc" + number, "SELECT", Strip(408, 58, 16),
                                           [&store, kit] { store.SelectKitBtnFunc(kit); }));
  }
  store.links = {
      .teamSelection_ = cast.teams.settings,
      .mainMenu_ = cast.page,
      .KitImagesForCustomization_ = std::move(pictures),
      .select_buttons = std::move(select_buttons),
      .picture_of = StoreShirtTexture,
  };
  return [&store] { store.StoreBtnFunc(); };
}

Action BuildRewardPanel(MenuCast& cast) {
  const DialogParts dialog = ClosableDialog(cast, "RewardPanel", "DAILY COINS", {520, 470}, "BackFromReward");
  auto& reward = dialog.root.object().Add<DailyReward>();
  reward.mainMenu_ = cast.page;
  CloseButton(dialog, "BackFromReward").on_click = [&reward] { reward.BackFromReward(); };
  Symbol(dialog.body, "Coin", Icon::Coin, At(anchor::kTop, -106, 70, 92, 92), Rgb(0xd99a14)).rotation = -18;
  Symbol(dialog.body, "Coin", Icon::Coin, At(anchor::kTop, 106, 70, 92, 92), Rgb(0xd99a14)).rotation = 18;
  // The disc and the large coin share a centre: 18 + 70 and 8 + 80 both give 88. Moving one means
  // moving the other.
  Box(dialog.body, "CoinBack", At(anchor::kTop, 0, 18, 140, 140), Rgb(0x9a6400), kRound);
  Symbol(dialog.body, "Coin", Icon::Coin, At(anchor::kTop, 0, 8, 160, 160), kGold);
  // The amount is read while the dialog is being built, so RewardIndex_ must already be a valid
  // index into kDailyRewards by then.
  Title(dialog.body, "RewardAmount", fmt::format("+{}", kDailyRewards[reward.RewardIndex_]), Strip(188, 72), 56);
  PushButton(
      dialog.body, "ClaimButton", "CLAIM", At(anchor::kBottom, 0, 0, 472, 72), [&reward] { reward.ClaimButton(); },
      Tone::Primary);
  return [&reward] { reward.GetFreeCoinsPanel(); };
}

// The name is also used for the parts: "ErrorPanel_" gives a text called "ErrorPanel_Text" and a
// close button called "BackFromErrorPanel_". Different notices should therefore have different
// names.
Action BuildNotice(MenuCast& cast, const std::string& name, std::string title, std::string words, Icon icon) {
  const DialogParts dialog = ClosableDialog(cast, name, std::move(title), {520, 320}, "BackFrom" + name);
  Symbol(dialog.body, "Icon", icon, At(anchor::kTop, 0, 10, 110, 110), kGold);
  Label(dialog.body, name + "Text", std::move(words), Strip(132, 72), {.size = 28, .wraps = true});
  return [&root = dialog.root] { root.Show(); };
}

}  // namespace wickora
