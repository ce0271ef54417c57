#include "net/task.hpp"

#include <algorithm>

#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/system/system_error.hpp>

namespace vexlo {

Task<> sleep_for(Seconds delay) {
  // Longer waits would overflow the clock's nanoseconds and end at once.
  constexpr Seconds kLongest = std::chrono::years(100);
  const auto executor = co_await asio::this_coro::executor;

  if (delay > Seconds::zero()) {
    asio::steady_timer timer(
        executor, std::chrono::ceil<asio::steady_timer::duration>(std::min(delay, kLongest)));
    co_await timer.async_wait(asio::use_awaitable);
  } else {
    co_await asio::post(executor, asio::use_awaitable);
  }
}

bool is_cancellation(const std::exception& error) {
  const auto* system = dynamic_cast<const boost::system::system_error*>(&error);
  return system != nullptr && system->code() == asio::error::operation_aborted;
}

}  // namespace vexlo
