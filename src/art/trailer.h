#pragma once

#include "platform/ui/video_player.h"

namespace wickora {

// The game's trailer, 16 by 9: a four, a six and a wicket, then the title.
Video TrailerVideo();

}  // namespace wickora
