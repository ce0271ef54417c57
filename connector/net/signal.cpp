#include "net/signal.hpp"

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace vexlo {

Signal::Signal(const asio::any_io_executor& executor)
    : timer_(executor, asio::steady_timer::time_point::max()) {}

Task<> Signal::wait() {
  // A notification and a cancellation both abort the timer; only the task's state tells which.
  const auto state = co_await asio::this_coro::cancellation_state;
  boost::system::error_code aborted;
  co_await timer_.async_wait(asio::redirect_error(asio::use_awaitable, aborted));
  if (state.cancelled() != asio::cancellation_type::none) {
    throw boost::system::system_error(asio::error::operation_aborted);
  }
}

}  // namespace vexlo
