#include "net/race.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/deferred.hpp>
#include <boost/asio/experimental/parallel_group.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace vexlo {

Task<bool> race(Task<> first, Task<> second) {
  const auto executor = co_await asio::this_coro::executor;
  const auto [order, first_error, second_error] =
      co_await asio::experimental::make_parallel_group(
          asio::co_spawn(executor, std::move(first), asio::deferred),
          asio::co_spawn(executor, std::move(second), asio::deferred))
          .async_wait(asio::experimental::wait_for_one(), asio::use_awaitable);

  const bool first_won = order[0] == 0;
  if (const auto& error = first_won ? first_error : second_error) std::rethrow_exception(error);
  co_return first_won;
}

}  // namespace vexlo
