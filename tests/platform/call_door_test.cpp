#include "platform/net/call_door.h"

#include <gtest/gtest.h>

#include <vector>

namespace wickora {
namespace {

constexpr int kFlood = CallDoor::kMostCallsInAPoll + 1;
constexpr int kCallersPace = CallDoor::kMostCallsInAPoll;

// At a time, the calls heard in the poll that ends then, and whether the door is open after it.
struct Poll {
  double time;
  int calls;
  bool open;
};

struct Story {
  const char* name;
  std::vector<Poll> polls;
};

// A flood that is still there each time the door opens: the sample hears it until the period is over, and the door
// shuts again at once.
std::vector<Poll> FloodAtEachOpening(std::initializer_list<double> periods) {
  std::vector<Poll> polls{{0, kFlood, false}};
  double at = 0;
  for (const double period : periods) {
    at += period;
    polls.insert(polls.end(), {{at - 0.1, 1, false}, {at, 1, true}, {at, kFlood, false}});
  }
  return polls;
}

std::vector<Poll> Then(std::vector<Poll> polls, std::initializer_list<Poll> more) {
  polls.insert(polls.end(), more);
  return polls;
}

TEST(CallDoor, ShutsToFloodsDoublesWhileTheyLastAndOpensSoonAfterThey) {
  const std::vector<Story> stories = {
      {"callers at their pace keep it open", {{0, kCallersPace, true}, {1, 1, true}, {2, 0, true}}},
      {"a flood shuts it for 2 s, unless the sample has been quiet for half a second",
       {{0, kFlood, false}, {0.3, 3, false}, {1.9, 1, false}, {2.0, 1, true}}},
      {"it opens half a second after the flood's end, the sample's last call",
       {{0, kFlood, false}, {0.25, 2, false}, {0.5, 0, false}, {0.74, 0, false}, {0.75, 0, true}}},
      {"the flood, still there as it opens, shuts it for twice as long each time, up to 30 s",
       FloodAtEachOpening({2, 4, 8, 16, 30, 30, 30})},
      {"calls at a caller's pace once it is open start it afresh at 2 s",
       Then(FloodAtEachOpening({2}),
            {{5.9, 1, false}, {6, 1, true}, {6.1, 1, true}, {7, kFlood, false}, {8.9, 1, false}, {9, 1, true}})},
      {"a flood that comes back as soon as the door has opened shuts it again",
       {{0, kFlood, false}, {0.5, 0, true}, {0.6, kFlood, false}, {1.2, 0, true}}},
  };
  for (const Story& story : stories) {
    CallDoor door;
    for (const Poll& poll : story.polls) {
      door.Hear(poll.time, poll.calls);
      EXPECT_EQ(door.open(), poll.open) << story.name << ", at " << poll.time << " s";
    }
  }
}

}  // namespace
}  // namespace wickora
