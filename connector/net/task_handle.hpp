#pragma once

#include <memory>
#include <vector>

#include "net/task.hpp"

namespace vexlo {

/// A task that runs side by side with its creator. Copies refer to the same task, and dropping them
/// does not stop it.
class TaskHandle {
 public:
  /// Called from the loop, this runs `work` up to its first wait before returning.
  TaskHandle(const asio::any_io_executor& executor, Task<> work);

  bool done() const;
  void cancel() const;

  /// Waits for the end and passes on the task's failure. Cancelling the wait cancels the task, and
  /// the wait still lasts until the task has ended.
  Task<> wait() const;
  /// Waits for the end, whatever it is. Cancelling the wait leaves the task alone.
  Task<> join() const;
  /// Cancels the task and waits for its end.
  Task<> stop() const;

  /// Throws the error, or the cancellation, that ended the task.
  void rethrow_failure() const;

 private:
  friend class TaskGroup;
  struct State;
  std::shared_ptr<State> state_;
};

/// Tasks that nobody waits for, kept so that they can be stopped together.
class TaskGroup {
 public:
  void spawn(const asio::any_io_executor& executor, Task<> work);

  void cancel_all() const;
  /// Cancels the tasks and waits for their end, leaving out the one that calls it.
  Task<> stop_all();

 private:
  std::vector<TaskHandle> tasks_;
};

/// Runs `work` and then, however it ended, `cleanup`, which no cancellation interrupts. When both
/// fail, the failure of `work` is the one passed on.
Task<> with_cleanup(Task<> work, Task<> cleanup);

[[noreturn]] void throw_cancellation();

}  // namespace vexlo
