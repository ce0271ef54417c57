#pragma once

#include <cstdint>
#include <string_view>

namespace vexlo::proto {

/// The number in a text field: decimal digits, optionally signed and surrounded by white space.
/// Throws std::invalid_argument for anything else.
std::int64_t to_integer(std::string_view text);

}  // namespace vexlo::proto
