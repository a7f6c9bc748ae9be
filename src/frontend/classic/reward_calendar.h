#pragma once

#include <vector>

#include "platform/ui/controls.h"

namespace wickora {

// The classic menu's calendar, shown when a day or more has passed since it last was. The longer the gap, the later the
// day that is due.
class RewardCalendar final : public Component {
 public:
  static constexpr int kDays = 7;

  struct Day {
    Link<Button> image;  // Chosen on the day that is due.
    Link<Text> coins;
    Link<Widget> marker;
  };
  struct Links {
    Link<Widget> RewardsPanel_;
    Link<Widget> MenuPanel_;
    Link<Text> HintText_;
    std::vector<Day> DialyPackageImages_;
  };
  Wiring<Links> links{this};

  // Closes the calendar. It pays nothing.
  void ClaimButton();

  void OnStart() override;

 private:
  void ReadLabels();
  void ShowDay(int due);
};

}  // namespace wickora
