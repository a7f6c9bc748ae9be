#pragma once

#include <optional>

// The stored "GameTime": the local date and time of the last daily reward.
namespace wickora {

class Engine;

void StoreGameTime(Engine& engine);

// Negative if the clock has been set back; nothing if no readable time is stored.
std::optional<double> HoursSinceGameTime(Engine& engine);

}  // namespace wickora
