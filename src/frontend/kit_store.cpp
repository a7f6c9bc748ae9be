/*
 * Runs the kit store, the daily reward and the coin display, which share one stored total of
 * coins. The selected kit is stored under a key made from the team's short name, so each team
 * keeps its own choice.
 */
#include "frontend/kit_store.h"

#include "core/settings_keys.h"
#include "frontend/reward_time.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {

void KitStore::StoreBtnFunc() {
  links->mainMenu_->Hide();
  object().SetActive(true);
  const KitColours& colours = TeamAt(links->teamSelection_->MyTeamIndex_).kit;
  for (int kit = 0; kit < kStoreKits; ++kit) {
    links->KitImagesForCustomization_.at(kit)->texture = links->picture_of(colours, kit);
  }
  // The fallback is -1 because 0 already means the first kit.
  MarkSelected(engine().Shared<StoredSettings>().GetInt(KitKey(), -1));
}

void KitStore::BackBtnOnStore() {
  object().SetActive(false);
  links->mainMenu_->Show();
}

void KitStore::UnlockKitBtnFunc(int kit) {
  // Kit 3 has no price and leaves here without a charge, which also keeps the price lookup within
  // its array.
  if (kit < 0 || kit >= std::ssize(kKitPrices)) return;
  auto& stored = engine().Shared<StoredSettings>();
  const int price = kKitPrices[kit];
  if (stored.GetInt(keys::kTotalCoins) >= price) stored.AddInt(keys::kTotalCoins, -price);
}

void KitStore::SelectKitBtnFunc(int kit) {
  MarkSelected(kit);
  engine().Shared<StoredSettings>().SetInt(KitKey(), kit);
  links->teamSelection_->IndexOfCharacterKit_ = kit;
}

std::string KitStore::KitKey() const { return keys::KitIndex(TeamAt(links->teamSelection_->MyTeamIndex_).short_name); }

void KitStore::MarkSelected(int kit) {
  Choose(links->select_buttons, kit);
  // The labels follow the chosen flags, so Choose has to come first.
  for (const Ref<Button>& button : links->select_buttons) button->label->text = button->chosen ? "SELECTED" : "SELECT";
}

void DailyReward::ClaimButton() {
  auto& stored = engine().Shared<StoredSettings>();
  StoreGameTime(engine());
  stored.AddInt(keys::kCountDay, 1);
  // Index 2 pays 10000 coins. An index outside 0 to 6 pays nothing, though the time and the day
  // are still noted.
  if (RewardIndex_ >= 0 && RewardIndex_ < std::ssize(kDailyRewards))
    stored.AddInt(keys::kTotalCoins, kDailyRewards[RewardIndex_]);
  ShowPanel(false);
}

void DailyReward::ShowPanel(bool shown) {
  object().SetActive(shown);
  mainMenu_->Show(!shown);
}

void CoinCounter::OnFrame() {
  text_->text = std::to_string(engine().Shared<StoredSettings>().GetInt(keys::kTotalCoins));
}

}  // namespace wickora
