#include "live_client/core/emitter.hpp"

#include "live_client/base/logger.hpp"

namespace vexlo::live {
namespace {

Task<> log_failure_of(Task<> work) {
  try {
    co_await std::move(work);
  } catch (const std::exception& error) {
    if (is_cancellation(error)) throw;
    ZerEraDidiLogHandler::get_logger().error("A handler failed.", std::current_exception());
  }
}

}  // namespace

void EventEmitter::emit(const asio::any_io_executor& executor, const EventPtr& event) {
  const auto entry = listeners_.find(event->type());
  if (entry == listeners_.end()) return;

  // A copy, since a handler may register others.
  const auto listeners = entry->second;
  for (const auto& listener : listeners) {
    if (const auto* plain = std::get_if<Call<void>>(&listener->call)) {
      (*plain)(*event);
    } else {
      spawn(executor, call_coroutine(listener, event));
    }
  }
}

void EventEmitter::spawn(const asio::any_io_executor& executor, Task<> work) {
  tasks_.spawn(executor, log_failure_of(std::move(work)));
}

// The parameters keep the handler's captures and its event alive while it is suspended.
Task<> EventEmitter::call_coroutine(std::shared_ptr<const Listener> listener, EventPtr event) {
  co_await std::get<Call<Task<>>>(listener->call)(*event);
}

}  // namespace vexlo::live
