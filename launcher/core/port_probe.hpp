#pragma once

#include <chrono>
#include <cstdint>

namespace vexlo::core {

/// Whether something on 127.0.0.1 accepts a connection on the port within the time.
bool port_answers(std::uint16_t port, std::chrono::milliseconds timeout);

}  // namespace vexlo::core
