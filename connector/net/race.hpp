#pragma once

#include "net/task.hpp"

namespace vexlo {

/// Runs two tasks side by side until one ends, cancels the other and waits for it. Returns whether
/// `first` was the one, or throws what that one threw. (Asio's `||` waits for a success instead.)
Task<bool> race(Task<> first, Task<> second);

}  // namespace vexlo
