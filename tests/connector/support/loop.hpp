#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>

#include "net/error.hpp"
#include "net/race.hpp"
#include "net/task.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/use_future.hpp>

namespace vexlo::test {

/// Runs a task to its end on a loop of its own.
template <class T>
T run(Task<T> task) {
  asio::io_context loop;
  auto result = asio::co_spawn(loop, std::move(task), asio::use_future);
  loop.run();
  return result.get();
}

/// Polls on the loop until the condition holds.
inline Task<> until(std::function<bool()> condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Gave up waiting.");
    co_await sleep_for(Seconds(0.01));
  }
}

/// How a call failed, as "ClassName: message", followed by " <- " and its cause if it has one.
inline std::string failure_of(const std::function<void()>& call) {
  try {
    call();
    return "";
  } catch (const std::exception& error) {
    const std::string cause = failure_of([&] { std::rethrow_if_nested(error); });
    return net::error_name(error) + ": " + error.what() + (cause.empty() ? "" : " <- " + cause);
  }
}

template <class T>
std::string failure_of(Task<T> task) {
  return failure_of([&] { run(std::move(task)); });
}

/// Cancels a task once the condition holds, and tells whether it ended as a cancellation.
template <class T>
bool ends_cancelled(Task<T> task, std::function<bool()> condition) {
  bool cancelled = false;
  const auto watched = [&]() -> Task<> {
    try {
      co_await std::move(task);
    } catch (const std::exception& error) {
      cancelled = is_cancellation(error);
    }
  };
  run(race(watched(), until(std::move(condition))));
  return cancelled;
}

}  // namespace vexlo::test
