#pragma once

namespace wickora {

// Whether a host lets calls in, judged by how many come in each poll. A flood of calls shuts it for a while, and for
// twice as long each time that the flood is still there when it opens again, up to a limit. While it is shut it hears
// only a sample of the calls, so that it sees the flood end, and it opens again once that sample has been quiet.
class CallDoor {
 public:
  // A device calls again after half a second, then after longer; a few devices calling at once stay well below this.
  static constexpr int kMostCallsInAPoll = 16;
  static constexpr double kFirstSecondsShut = 2;
  static constexpr double kLongestSecondsShut = 30;
  // Long enough for a sample of a flood, a few hundred calls a second, to be heard in it.
  static constexpr double kQuietSecondsToOpen = 0.5;

  // The calls heard in the poll that ended at `now`, in seconds: all of them while open, the sample while shut.
  void Hear(double now, int calls);
  bool open() const { return open_; }

 private:
  bool open_ = true;
  double shut_for_ = 0;  // Seconds, the last time; 0 once calls have come at a caller's pace again.
  double shut_until_ = 0;
  double last_call_ = 0;  // The last poll, while shut, whose sample held a call.
};

}  // namespace wickora
