#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexlo::online {

/// Every piece between separators, the empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

std::string ascii_lower(std::string_view text);

/// Turns each "%" with two hexadecimal digits into its byte and leaves the rest as it is.
std::string percent_decode(std::string_view text);

/// The value of a text made of decimal digits only, when it fits.
std::optional<std::uint64_t> parse_decimal(std::string_view text);

}  // namespace vexlo::online
