#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

#include "connector/support/loop.hpp"
#include "net/task_handle.hpp"

namespace vexlo::test {

/// A loop that runs only while a test waits, so that the test can act between the client's steps.
class SteppedLoop {
 public:
  TaskHandle spawn(Task<> work) { return {loop_.get_executor(), std::move(work)}; }

  void until(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Gave up waiting.");
      loop_.restart();
      loop_.run_for(5ms);
    }
  }

  /// Waits for a task's end: "" for a normal one, "cancelled", or its error as in `failure_of`.
  std::string outcome(const TaskHandle& task) {
    until([&] { return task.done(); });
    try {
      task.rethrow_failure();
      return "";
    } catch (const std::exception& error) {
      return is_cancellation(error) ? "cancelled" : failure_of([] { throw; });
    }
  }

  std::string outcome(Task<> work) { return outcome(spawn(std::move(work))); }

 private:
  asio::io_context loop_;
};

}  // namespace vexlo::test
