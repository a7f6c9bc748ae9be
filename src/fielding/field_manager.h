#pragma once

#include <span>
#include <vector>

#include "platform/scene/component.h"

namespace wickora {

class NewFielderAI;

// The field of a match: keeps track of who chases the ball, and gives orders to all nine fielders at once.
class NewFieldManager final : public Component {
 public:
  struct Links {
    std::vector<Ref<NewFielderAI>> AllFielders_;
  };
  Wiring<Links> links{this};

  void StopAllFielders();
  void StopOtherFielders(const NewFielderAI& gatherer);

  // Lets stopped fielders chase again.
  void ResetFieldersStop();

  void FielderCelebration();

  // Ready for the next ball. The shot model puts the fielders back on their spots.
  void Reset();

  // A fielder has set off with `distance` to run. Half a second after the first, those with no chance are called off.
  void CheckLesserDistance(NewFielderAI& runner, float distance);

 private:
  // The pruning of the runners.
  void SubFunc();

  std::vector<Ref<NewFielderAI>> RunningFielders;
  std::vector<float> Distances_;
};

// Which runners give up, by the distances they have to run: the farthest of four, or the two farthest of five.
std::vector<std::size_t> RunnersToCallOff(std::span<const float> distances);

}  // namespace wickora
