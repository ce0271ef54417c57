#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vexlo::net {

/// Lowers the ASCII letters.
std::string lower_case(std::string_view text);

/// Without the ASCII white space at both ends.
std::string_view trim(std::string_view text);

/// What stands before and after the first separator; all of the text and nothing without one.
std::pair<std::string_view, std::string_view> split_at(std::string_view text, char separator);

/// None unless the whole text is a decimal integer.
std::optional<std::int64_t> parse_integer(std::string_view text);

/// Whether the text holds a line break or any other control character but the tab.
bool has_control_characters(std::string_view text);

/// Replaces whatever is not UTF-8 by U+FFFD.
std::string to_valid_utf8(std::string_view bytes);

}  // namespace vexlo::net
