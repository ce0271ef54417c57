// The entry points for callers that do not manage the connection themselves.

#include <csignal>

#include <boost/asio/signal_set.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "live_client/core/client.hpp"
#include "net/race.hpp"

namespace vexlo::live {
namespace {

Task<> interrupt() {
  asio::signal_set signals(co_await asio::this_coro::executor, SIGINT);
  co_await signals.async_wait(asio::use_awaitable);
}

}  // namespace

Task<TaskHandle> ZerEraDidiClient::connect(Callback callback, StartOptions options) {
  const TaskHandle task = co_await start(options);
  try {
    co_await follow(task, std::move(callback));
    co_return task;
  } catch (const std::exception& error) {
    if (!is_cancellation(error)) throw;
  }

  _logger.debug("The client has been manually stopped with 'client.stop()'.");
  co_await asio::this_coro::reset_cancellation_state();
  co_await _clean_tasks();
  co_return task;
}

Task<> ZerEraDidiClient::follow(TaskHandle task, Callback callback) {
  const auto executor = co_await asio::this_coro::executor;
  const auto call_and_wait = [&]() -> Task<> {
    if (callback.task.valid()) spawn(executor, std::move(callback.task));
    if (callback.plain) callback.plain();
    co_await task.wait();
  };
  // A callback that throws must not leave the connection running with nobody to wait for it.
  co_await with_cleanup(call_and_wait(), task.stop());
}

TaskHandle ZerEraDidiClient::run(StartOptions options) {
  std::optional<TaskHandle> finished;
  const auto connect_and_keep = [&]() -> Task<> { finished = co_await connect({}, options); };
  const auto until_interrupted = [&]() -> Task<> {
    const TaskHandle connection(co_await asio::this_coro::executor, connect_and_keep());
    if (co_await race(connection.join(), interrupt())) {
      connection.rethrow_failure();
      co_return;
    }
    _logger.info("KeyboardInterrupt: shutting down cleanly.");
    co_await with_cleanup(_clean_tasks(), connection.stop());
    throw KeyboardInterrupt();
  };

  if (!_owned_event_loop) _owned_event_loop = std::make_unique<asio::io_context>();
  _owned_event_loop->restart();
  const TaskHandle whole(_owned_event_loop->get_executor(), until_interrupted());
  // Handlers that are still running stay on the loop, for a later run.
  while (!whole.done()) _owned_event_loop->run_one();
  whole.rethrow_failure();
  return *finished;
}

Task<> ZerEraDidiClient::close() {
  _web.close();
  co_await _clean_tasks();
}

Task<> ZerEraDidiClient::_clean_tasks() {
  // `disconnect` would pass on the cancellation of a read loop that has already ended by one.
  if (_event_loop_task && _event_loop_task->done()) _event_loop_task.reset();
  co_await disconnect();
  co_await stop_tasks();
}

}  // namespace vexlo::live
