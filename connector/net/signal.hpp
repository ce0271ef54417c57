#pragma once

#include <boost/asio/steady_timer.hpp>

#include "net/task.hpp"

namespace vexlo {

/// A condition variable for tasks: `while (!ready) co_await changed.wait();`
class Signal {
 public:
  explicit Signal(const asio::any_io_executor& executor);

  /// Waits for the next `notify`. Throws a cancellation when the calling task is cancelled.
  Task<> wait();

  void notify() { timer_.cancel(); }

 private:
  asio::steady_timer timer_;
};

}  // namespace vexlo
