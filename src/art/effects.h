#pragma once

#include <vector>

#include "platform/scene/scene.h"

// Celebrations. Flames and rockets go along their object's forward axis: spawn them with Euler angles (-90, 0, 0).
namespace wickora {

// A jet of flame about 5 long that burns until it is destroyed.
Template FireTemplate();

// Shells that burst about 35 away, again and again. Each index has its own colours and timing.
Template FireworksTemplate(int index);

// Single bursts about 5 across, which destroy themselves.
std::vector<Template> BurstTemplates();

}  // namespace wickora
