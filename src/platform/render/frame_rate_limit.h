#pragma once

namespace wickora {

// The fastest that a window draws where its display does not pace it: `engine.Shared<FrameRateLimit>()`.
struct FrameRateLimit {
  int pictures_per_second = 144;
};

}  // namespace wickora
