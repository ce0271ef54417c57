#pragma once

// Everything that a user of the client needs to handle its events.

#include <concepts>
#include <type_traits>

#include "live_client/events/custom_events.hpp"
#include "live_client/events/proto_events.hpp"
#include "net/task.hpp"

namespace vexlo::live {

/// A plain function or a coroutine that takes an event of class E.
template <class Handler, class E>
concept EventHandler = std::invocable<Handler&, const E&> &&
                       OneOf<std::invoke_result_t<Handler&, const E&>, void, Task<>>;

}  // namespace vexlo::live
