#pragma once

#include <chrono>
#include <exception>
#include <utility>

#include <boost/asio/awaitable.hpp>

namespace vexlo {

namespace asio = boost::asio;

/// A coroutine on the connector's one event loop.
template <class T = void>
using Task = asio::awaitable<T>;

using Seconds = std::chrono::duration<double>;

/// Waits on the loop. Throws a cancellation when the calling task is cancelled.
Task<> sleep_for(Seconds delay);

/// Whether an error is the cancellation of a task, which must be passed on and never handled.
bool is_cancellation(const std::exception& error);

}  // namespace vexlo
