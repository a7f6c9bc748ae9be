#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "platform/ui/widget.h"

// The settings for a headset client, as the key-driven menus step and show them.
namespace wickora {

inline constexpr int kExpertOvers = 5;
inline constexpr std::array<std::string_view, 3> kDifficulties{"Easy", "Hard", "Expert"};
inline constexpr std::array kDifficultyTexts{"EASY", "HARD", "PRO"};
inline constexpr std::array kControllerTexts{"BAT 1", "CONTROLLER", "BAT 2"};

// One step round the values 0 to count - 1.
inline int Cycled(int value, int step, int count) {
  if (step > 0) return value >= count - 1 ? 0 : value + 1;
  return value <= 0 ? count - 1 : value - 1;
}

inline int IndexOfDifficulty(std::string_view word) {
  return static_cast<int>(std::ranges::find(kDifficulties, word) - kDifficulties.begin());
}

// A word that names no difficulty stays.
inline std::string SteppedDifficulty(std::string_view word, int step) {
  const int index = IndexOfDifficulty(word);
  return std::string(index < std::ssize(kDifficulties) ? kDifficulties[Cycled(index, step, kDifficulties.size())]
                                                       : word);
}

// A value without a text leaves the text as it is.
inline void ShowValue(Text& text, std::span<const char* const> texts, int value) {
  if (value >= 0 && value < std::ssize(texts)) text.text = texts[value];
}

}  // namespace wickora
