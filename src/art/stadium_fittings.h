#pragma once

#include <vector>

#include "art/stadium_style.h"
#include "platform/render/mesh_renderer.h"

namespace wickora {

// A television camera on a tripod, standing on the object. Answers its head, which looks along its forward axis.
Object& AddTelevisionCameraLook(Object& stand);

// A pole on the object. Answers its flag, which is to show the frames of WavingFlagFrames.
MeshRenderer& AddFlagpoleLook(Object& foot);
std::vector<TextureRef> WavingFlagFrames(const StadiumStyle& style);

}  // namespace wickora
