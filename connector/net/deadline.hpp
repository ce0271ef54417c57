#pragma once

#include <functional>
#include <memory>

#include "net/task.hpp"

#include <boost/asio/steady_timer.hpp>

namespace vexlo::net {

/// Calls `on_expiry` after `limit`, unless it has been destroyed by then.
class Deadline {
 public:
  Deadline(const asio::any_io_executor& executor, Seconds limit, std::function<void()> on_expiry)
      : action_(std::make_shared<std::function<void()>>(std::move(on_expiry))),
        timer_(executor, std::chrono::duration_cast<asio::steady_timer::duration>(limit)) {
    // A timer that has just expired can no longer be cancelled, so the error says too little.
    timer_.async_wait([weak = std::weak_ptr(action_)](boost::system::error_code) {
      if (const auto action = weak.lock()) (*action)();
    });
  }

 private:
  std::shared_ptr<std::function<void()>> action_;
  asio::steady_timer timer_;
};

}  // namespace vexlo::net
