#include "net/task.hpp"

#include <algorithm>

#include <boost/asio/error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/system/system_error.hpp>

namespace vexlo {

Task<> sleep_for(Seconds delay) {
  // Longer waits would overflow the clock's nanoseconds and end at once.
  constexpr Seconds kLongest = std::chrono::years(100);
  const Seconds bounded = delay > Seconds::zero() ? std::min(delay, kLongest) : Seconds::zero();

  asio::steady_timer timer(co_await asio::this_coro::executor);
  timer.expires_after(std::chrono::duration_cast<asio::steady_timer::duration>(bounded));
  co_await timer.async_wait(asio::use_awaitable);
}

bool is_cancellation(const std::exception& error) {
  const auto* system = dynamic_cast<const boost::system::system_error*>(&error);
  return system != nullptr && system->code() == asio::error::operation_aborted;
}

}  // namespace vexlo
