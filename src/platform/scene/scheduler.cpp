/*
 * Runs timers and routines against a game clock, a real clock and a frame counter. BeginFrame
 * moves all three, then RunDue fires due timers and resumes routines whose wait is over. Stopping
 * a routine only marks it, because it may be the one that is running; Sweep frees it later. Timers
 * are erased at once, and FireTimers allows for that by taking each one out of the map before
 * calling it.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace wickora {
namespace {

// Frame times are floats, so sixty of them may fall a hair short of a second.
constexpr double kSlack = 1e-5;

// A pause acts at once: what falls due in the rest of its frame waits until play goes on.
bool TimeStands(const Component& owner) { return owner.engine().time_scale() == 0; }

}  // namespace

TaskId Scheduler::AddTimer(Component& owner, float delay, float period, std::function<void()> action) {
  const TaskId id{++last_id_};
  // A negative delay counts as zero.
  timers_.emplace(std::pair{game_time_ + std::max(delay, 0.0f), id}, Timer{&owner, period, frame_, std::move(action)});
  return id;
}

TaskId Scheduler::Run(Component& owner, Routine routine) {
  const TaskId id{++last_id_};
  // The reference stays valid even if the routine starts others, as a list does not move its
  // elements.
  Running& running = routines_.emplace_back(Running{id, &owner, std::move(routine)});
  // The routine runs up to its first wait right here, before the caller has its id.
  Resume(running);
  if (!owner.object().showing()) running.stopped = true;
  return id;
}

void Scheduler::Cancel(TaskId task) {
  std::erase_if(timers_, [task](const auto& entry) { return entry.first.second == task; });
  for (Running& running : routines_) running.stopped |= running.id == task;
}

void Scheduler::CancelTimers(const Component& owner) {
  std::erase_if(timers_, [&owner](const auto& entry) { return entry.second.owner == &owner; });
}

void Scheduler::StopRoutines(const Component& owner) {
  for (Running& running : routines_) running.stopped |= running.owner == &owner;
}

bool Scheduler::IsPending(TaskId task) const {
  return std::ranges::any_of(timers_, [task](const auto& entry) { return entry.first.second == task; }) ||
         std::ranges::any_of(routines_, [task](const Running& each) { return each.id == task && !each.stopped; });
}

void Scheduler::BeginFrame(float game_seconds, float real_seconds) {
  ++frame_;
  game_time_ += game_seconds;
  real_time_ += real_seconds;
  game_time_moved_ = game_seconds > 0;
}

void Scheduler::RunDue() {
  if (game_time_moved_) FireTimers();
  for (Running& running : routines_) {
    if (running.stopped) continue;
    bool over = false;
    // A condition that fails ends its routine.
    if (!running.owner->Guarded([&] { over = WaitIsOver(running); })) running.stopped = true;
    if (over) Resume(running);
  }
}

void Scheduler::Sweep() {
  routines_.remove_if([](const Running& running) { return running.stopped; });
}

void Scheduler::FireTimers() {
  auto next = timers_.begin();
  while (next != timers_.end() && next->first.first <= game_time_ + kSlack && !TimeStands(*next->second.owner)) {
    // A timer set in this frame waits for the next, so that one which sets itself again cannot hang the frame.
    if (next->second.set_in_frame == frame_) {
      ++next;
      continue;
    }
    const auto [due, id] = next->first;
    Timer timer = std::move(next->second);
    timers_.erase(next);
    timer.set_in_frame = frame_;
    // The next due time counts from the last one, not from now, so lateness does not add up: with
    // a period of 0.5, a timer due at 1.0 but fired at 1.02 is next due at 1.5. It is put back
    // before its action runs, so the action can cancel it by id.
    if (timer.period > 0) timers_.emplace(std::pair{due + timer.period, id}, timer);
    if (!timer.owner->object().doomed()) timer.owner->Guarded(timer.action);
    // The action may have added or erased timers, so the search starts over from the front.
    next = timers_.begin();
  }
}

bool Scheduler::WaitIsOver(const Running& running) const {
  if (running.waiting_since_frame == frame_) return false;
  // Both clocks must have got there. A clock the wait does not use was due at the moment the wait
  // began, so it holds nothing up.
  if (running.game_due > game_time_ + kSlack || running.real_due > real_time_ + kSlack) return false;
  const Routine::Wait& wait = running.routine.handle_.promise().wait;
  // A pause holds back waits in game time only; the other kinds go on.
  if (wait.game_seconds > 0 && TimeStands(*running.owner)) return false;
  return !wait.condition || wait.condition();
}

void Scheduler::Resume(Running& running) {
  const auto handle = running.routine.handle_;
  running.waiting_since_frame = frame_;
  if (!running.owner->Guarded([handle] { handle.resume(); }) || handle.done()) {
    // Marked and not erased, because RunDue may be walking the list.
    running.stopped = true;
    return;
  }
  running.game_due = game_time_ + handle.promise().wait.game_seconds;
  running.real_due = real_time_ + handle.promise().wait.real_seconds;
}

}  // namespace wickora
