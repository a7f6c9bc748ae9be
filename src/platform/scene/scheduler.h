#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>

#include "platform/scene/component.h"

namespace wickora {

// Keeps every component's timers and routines. Components reach it through After, Every and Run.
class Scheduler {
 public:
  TaskId AddTimer(Component& owner, float delay, float period, std::function<void()> action);
  TaskId Run(Component& owner, Routine routine);

  void Cancel(TaskId task);
  void CancelTimers(const Component& owner);
  void StopRoutines(const Component& owner);
  bool IsPending(TaskId task) const;

  // Moves the clocks to the new frame, before anything in it runs.
  void BeginFrame(float game_seconds, float real_seconds);

  // Fires the timers that are due, then resumes the routines whose wait is over.
  void RunDue();

  // Frees the routines that have ended or were stopped. Never called from inside one.
  void Sweep();

 private:
  struct Timer {
    Component* owner;
    float period;
    std::uint64_t set_in_frame;
    std::function<void()> action;
  };
  struct Running {
    TaskId id;
    Component* owner;
    Routine routine;
    bool stopped = false;
    std::uint64_t waiting_since_frame = 0;
    double game_due = 0;
    double real_due = 0;
  };

  void FireTimers();
  bool WaitIsOver(const Running& running) const;
  void Resume(Running& running);

  std::map<std::pair<double, TaskId>, Timer> timers_;  // By due time, then by scheduling order.
  std::list<Running> routines_;
  double game_time_ = 0;
  double real_time_ = 0;
  bool game_time_moved_ = false;
  std::uint64_t frame_ = 0;
  std::uint64_t last_id_ = 0;
};

}  // namespace wickora
