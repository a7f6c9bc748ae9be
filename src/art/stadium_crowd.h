#pragma once

#include "art/stadium_style.h"
#include "platform/render/texture.h"

namespace wickora {

// The crowd is pictures of two bays of seats, seen from the field. It moves through this many poses.
inline constexpr int kCrowdPoses = 4;

// One pose of one block of spectators; `block` chooses who they are.
TextureRef CrowdPicture(const StadiumStyle& style, int block, int pose);

// All the poses of a block, one above the other.
TextureRef CrowdSheet(const StadiumStyle& style, int block);

}  // namespace wickora
