#pragma once

#include <cstddef>
#include <functional>

namespace wickora {

// Calls `job` with every index below `count`, on all the cores, and waits. An exception from a job is passed on.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace wickora
