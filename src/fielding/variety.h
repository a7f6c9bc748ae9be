#pragma once

#include <array>
#include <string_view>

namespace wickora {

// The triggers that players pick from at random, so that no two do quite the same.
inline constexpr std::array<std::string_view, 6> kCelebrationTriggers{"Cele1", "Cele2", "Cele3",
                                                                      "Cele4", "Cele5", "Cele6"};
inline constexpr std::array<std::string_view, 8> kIdleTriggers{"idle1", "idle2", "idle3", "idle4",
                                                               "idle5", "idle6", "idle7", "idle8"};

}  // namespace wickora
