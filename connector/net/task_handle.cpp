#include "net/task_handle.hpp"

#include <optional>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/system/system_error.hpp>

#include "net/signal.hpp"

namespace vexlo {

struct TaskHandle::State {
  asio::cancellation_signal cancellation;
  /// Asio has no task ids, but every task has a cancellation slot of its own.
  asio::cancellation_slot identity;
  /// Dropped at the end, so that the handle of a finished task may outlive the loop.
  std::optional<Signal> running;
  std::exception_ptr failure;

  Task<> run(Task<> work) {
    identity = (co_await asio::this_coro::cancellation_state).slot();
    try {
      co_await std::move(work);
    } catch (...) {
      failure = std::current_exception();
    }
    running->notify();
    running.reset();
    // Asio may wait once more to finish the task, and that must not throw.
    co_await asio::this_coro::throw_if_cancelled(false);
  }
};

TaskHandle::TaskHandle(const asio::any_io_executor& executor, Task<> work)
    : state_(std::make_shared<State>()) {
  state_->running.emplace(executor);
  auto keep_state = [state = state_](const std::exception_ptr&) {};
  asio::co_spawn(executor, state_->run(std::move(work)),
                 asio::bind_cancellation_slot(state_->cancellation.slot(), std::move(keep_state)));
}

bool TaskHandle::done() const {
  return !state_->running;
}

void TaskHandle::cancel() const {
  if (!done()) state_->cancellation.emit(asio::cancellation_type::terminal);
}

Task<> TaskHandle::wait() const {
  // The caller's handle may be replaced or gone before the task ends.
  const TaskHandle task = *this;
  co_await with_cleanup(task.join(), task.stop());
  task.rethrow_failure();
}

Task<> TaskHandle::join() const {
  if (!done()) co_await state_->running->wait();
}

Task<> TaskHandle::stop() const {
  cancel();
  co_await join();
}

void TaskHandle::rethrow_failure() const {
  if (state_->failure) std::rethrow_exception(state_->failure);
}

void TaskGroup::spawn(const asio::any_io_executor& executor, Task<> work) {
  TaskHandle task(executor, std::move(work));
  if (task.done()) return;
  // Sweeping only when the list would grow keeps a long backlog from being walked every time.
  if (tasks_.size() == tasks_.capacity()) {
    std::erase_if(tasks_, [](const TaskHandle& other) { return other.done(); });
  }
  tasks_.push_back(std::move(task));
}

void TaskGroup::cancel_all() const {
  for (const TaskHandle& task : tasks_) task.cancel();
}

Task<> TaskGroup::stop_all() {
  const auto caller = (co_await asio::this_coro::cancellation_state).slot();
  auto others = tasks_;
  std::erase_if(others, [&](const TaskHandle& task) { return task.state_->identity == caller; });

  for (const TaskHandle& task : others) task.cancel();
  for (const TaskHandle& task : others) co_await task.join();
}

Task<> with_cleanup(Task<> work, Task<> cleanup) {
  std::exception_ptr failure;
  try {
    co_await std::move(work);
  } catch (...) {
    failure = std::current_exception();
  }

  // As a task of its own, the clean-up knows nothing of the caller's cancellation.
  const auto executor = co_await asio::this_coro::executor;
  co_await asio::this_coro::throw_if_cancelled(false);
  const auto [cleanup_failure] = co_await asio::co_spawn(
      executor, std::move(cleanup),
      asio::bind_cancellation_slot(asio::cancellation_slot(), asio::as_tuple(asio::use_awaitable)));
  co_await asio::this_coro::throw_if_cancelled(true);

  if (failure) std::rethrow_exception(failure);
  if (cleanup_failure) std::rethrow_exception(cleanup_failure);
}

void throw_cancellation() {
  throw boost::system::system_error(asio::error::operation_aborted);
}

}  // namespace vexlo
