#pragma once

#include <memory>

#include "app/options.h"
#include "platform/scene/engine.h"

namespace wickora {

// A game in its first scene, before its first frame. Without a data folder it keeps nothing when it ends. Throws
// std::runtime_error if the folder cannot be written or the edition has no such scene.
std::unique_ptr<Engine> StartGame(const Options& options, EngineSetup setup = {});

}  // namespace wickora
