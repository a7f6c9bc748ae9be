/*
 * Writes the moment of a reward as text in the stored settings and later reads it back to count
 * the hours gone by. Both ways use the same date pattern, so the two must change together.
 */
#include "frontend/reward_time.h"

#include <fmt/chrono.h>

#include <ctime>

#include "core/settings_keys.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

std::tm LocalTimeNow(Engine& engine) {
  return fmt::localtime(std::chrono::system_clock::to_time_t(engine.setup().calendar()));
}

}  // namespace

void StoreGameTime(Engine& engine) {
  engine.Shared<StoredSettings>().SetText(keys::kGameTime, fmt::format("{:%m/%d/%Y %H:%M:%S}", LocalTimeNow(engine)));
}

std::optional<double> HoursSinceGameTime(Engine& engine) {
  constexpr double kSecondsInHour = 3600;
  const std::string text = engine.Shared<StoredSettings>().GetText(keys::kGameTime);
  std::tm then{}, now = LocalTimeNow(engine);
  const char* rest = strptime(text.c_str(), "%m/%d/%Y %H:%M:%S", &then);
  // Text that does not match the pattern, or that runs on past the seconds, gives nothing rather
  // than a wrong number.
  if (!rest || *rest != '\0') return std::nullopt;
  // By the wall clock, so that a day stays 24 hours when the clocks change.
  return std::difftime(timegm(&now), timegm(&then)) / kSecondsInHour;
}

}  // namespace wickora
