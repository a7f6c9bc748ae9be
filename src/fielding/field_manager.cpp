/*
 * Passes orders to the whole field and thins out the fielders who chase the same ball. Each runner
 * reports once through CheckLesserDistance, the first report starts a timer, and SubFunc then
 * stops those whom RunnersToCallOff picks.
 */
#include "fielding/field_manager.h"

#include <algorithm>

#include "fielding/fielder.h"

namespace wickora {

// Other counts call nobody off. For 12, 30, 18, 25 and 9 the result is 1 and 3, the indexes of 30
// and 25.
std::vector<std::size_t> RunnersToCallOff(std::span<const float> distances) {
  if (distances.size() != 4 && distances.size() != 5) return {};
  const auto farthest = std::ranges::max_element(distances);
  std::vector<std::size_t> called_off{static_cast<std::size_t>(farthest - distances.begin())};
  if (distances.size() == 4) return called_off;

  std::optional<std::size_t> next;
  for (std::size_t i = 0; i < distances.size(); ++i) {
    // Strictly less than the farthest, so with five equal distances only the first runner is
    // called off.
    if (distances[i] < *farthest && (!next || distances[i] > distances[*next])) next = i;
  }
  if (next) called_off.push_back(*next);
  return called_off;
}

void NewFieldManager::StopAllFielders() {
  for (const auto& fielder : links->AllFielders_) fielder->StopMe();
}

void NewFieldManager::StopOtherFielders(const NewFielderAI& gatherer) {
  for (const auto& fielder : links->AllFielders_) {
    if (fielder.get() != &gatherer) fielder->StopMe();
  }
}

void NewFieldManager::ResetFieldersStop() {
  for (const auto& fielder : links->AllFielders_) fielder->Release();
}

void NewFieldManager::FielderCelebration() {
  for (const auto& fielder : links->AllFielders_) fielder->Celebrate();
}

void NewFieldManager::Reset() {
  // A pruning still waiting would otherwise fall among the next ball's runners too early.
  CancelTasks();
  RunningFielders.clear();
  Distances_.clear();
  for (const auto& fielder : links->AllFielders_) fielder->Reset();
}

void NewFieldManager::CheckLesserDistance(NewFielderAI& runner, float distance) {
  if (RunningFielders.empty()) After(0.5f, [this] { SubFunc(); });
  // The two lists grow together: an index into Distances_ is also the runner's index.
  RunningFielders.emplace_back(runner);
  Distances_.push_back(distance);
}

void NewFieldManager::SubFunc() {
  for (const std::size_t runner : RunnersToCallOff(Distances_)) RunningFielders[runner]->StopMe();
}

}  // namespace wickora
