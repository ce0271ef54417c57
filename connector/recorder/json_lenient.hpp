#pragma once

#include <optional>
#include <string_view>

#include "recorder/json_text.hpp"

namespace vexlo::recorder {

/// The value of one JSON text, or none. Beyond the standard it takes NaN, Infinity and -Infinity
/// as numbers, and reads an escaped lone surrogate, which UTF-8 cannot hold, as "?".
std::optional<Json> parse_lenient(std::string_view text);

}  // namespace vexlo::recorder
