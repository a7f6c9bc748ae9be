#pragma once

#include <array>
#include <functional>
#include <vector>

#include "match/match_settings.h"
#include "platform/ui/controls.h"

namespace wickora {

// The kits that the store offers, and the coins that unlock each of the first three; the fourth has no price.
inline constexpr int kStoreKits = 4;
inline constexpr std::array kKitPrices{500, 800, 1200};
// Coins, by day of the reward week.
inline constexpr std::array kDailyRewards{1000, 5000, 10000, 15000, 20000, 25000, 30000};

// The kit store. A purchase costs its coins and is not remembered; any kit can be selected.
class KitStore final : public Component {
 public:
  struct Links {
    Link<TeamSelectionMainMEnu> teamSelection_;
    Link<Widget> mainMenu_;
    std::vector<Ref<Picture>> KitImagesForCustomization_;
    std::vector<Ref<Button>> select_buttons;
    std::function<TextureRef(const KitColours&, int kit)> picture_of;
  };
  Wiring<Links> links{this};

  void StoreBtnFunc();
  void BackBtnOnStore();
  void UnlockKitBtnFunc(int kit);
  void SelectKitBtnFunc(int kit);

 private:
  std::string KitKey() const;
  void MarkSelected(int kit);
};

// The panel of the daily coins.
class DailyReward final : public Component {
 public:
  int RewardIndex_ = 0;  // Which day's reward it pays.

  Ref<Widget> mainMenu_;  // The front page, which makes way for the panel.

  void GetFreeCoinsPanel() { ShowPanel(true); }
  void BackFromReward() { ShowPanel(false); }
  // Pays, notes the time and the day, and closes the panel.
  void ClaimButton();

 private:
  void ShowPanel(bool shown);
};

// Keeps the text on its object at the number of coins.
class CoinCounter final : public Component {
 public:
  explicit CoinCounter(Text& text) : text_(text) {}
  void OnFrame() override;

 private:
  Link<Text> text_;
};

}  // namespace wickora
