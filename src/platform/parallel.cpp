/*
 * Threads draw indices from one shared counter, so a slow job holds up only its own thread.
 */
#include "platform/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace wickora {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t index = next++; index < count; index = next++) job(index);
  };
  // Declared after `next`, so that if `work` throws below, these futures wait for their threads
  // before the counter goes.
  std::vector<std::future<void>> others;
  while (others.size() + 1 < count && others.size() + 1 < std::thread::hardware_concurrency()) {
    others.push_back(std::async(std::launch::async, work));
  }
  work();
  for (std::future<void>& other : others) other.get();
}

}  // namespace wickora
