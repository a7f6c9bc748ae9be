/*
 * Decides at the start of the menu whether the reward calendar opens, from the hours since the
 * time last noted, and marks the one day that is due. The labels are filled in first, even if the
 * calendar then stays closed.
 */
#include "frontend/classic/reward_calendar.h"

#include <stdexcept>

#include "frontend/reward_time.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"
#include "platform/storage/xml.h"

namespace wickora {

void RewardCalendar::OnStart() {
  constexpr double kHoursInDay = 24;
  ReadLabels();
  const std::optional<double> hours = HoursSinceGameTime(engine());
  if (hours && *hours < kHoursInDay) return;
  // Noted only once a full day has passed, as noting it at every start would keep restarting the
  // wait. With no earlier time, this begins the first wait and nothing is shown.
  StoreGameTime(engine());
  // Whole days count from 1 and slots from 0: 50 hours make 2 days and slot 1, while 200 hours
  // make 8, cut to 7, and slot 6.
  if (hours) ShowDay(std::min(static_cast<int>(*hours / kHoursInDay), kDays) - 1);
}

void RewardCalendar::ReadLabels() {
  auto document = XmlElement::Parse(ReadAsset("RewardsExternalFile.xml").value_or(""));
  if (!document) throw std::runtime_error("the reward calendar cannot be read");
  for (const XmlElement* element : document->Flatten()) {
    const std::string* label = element->Attribute("label");
    if (!label) continue;
    if (element->name == "HintText") links->HintText_->text = *label;
    for (int number = 1; const Day& day : links->DialyPackageImages_) {
      if (element->name == fmt::format("Day{}Coins", number++)) day.coins->text = *label + "\nCOINS";
    }
  }
}

void RewardCalendar::ShowDay(int due) {
  for (int index = 0; const Day& day : links->DialyPackageImages_) {
    day.image->chosen = index++ == due;
    day.marker->Show(day.image->chosen);
  }
  links->RewardsPanel_->Show();
}

void RewardCalendar::ClaimButton() {
  links->RewardsPanel_->Hide();
  links->MenuPanel_->Show();
}

}  // namespace wickora
