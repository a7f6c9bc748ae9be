#pragma once

#include <string>

#include "art/theme.h"

namespace wickora {

// What a hint's drawing shows.
enum class Gesture { SwipeSideways, SwipeUpOrDown, SwipeAnyWay, ArrowKeys, Tap };

struct Hint {
  Gesture gesture;
  std::string title;
  std::string words;
};

// A card at the top right of the screen, clear of the pitch, that shows and says what to do. It starts hidden and lets
// touches through. Its words are the text named `name` + "Text".
Picture& AddHintCard(theme::Parent parent, const std::string& name, const Hint& hint);

}  // namespace wickora
