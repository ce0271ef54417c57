#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "net/json_reader.hpp"

namespace vexlo::live {

using Json = nlohmann::ordered_json;

/// What the one group of a regular expression captures at its first match in a page.
std::optional<std::string> first_capture(std::string_view html, const char* pattern);

/// The JSON that a page holds in the script element that `pattern` captures. Throws `Error` with
/// `missing` when the page has none, and with `not_json`, around the reader's error, when it does
/// not decode.
template <class Error>
Json embedded_json(std::string_view html, const char* pattern, const char* missing,
                   const char* not_json) {
  const auto data = first_capture(html, pattern);
  if (!data) throw Error(missing);
  try {
    return net::read_json(*data);
  } catch (const net::JsonDecodeError&) {
    std::throw_with_nested(Error(not_json));
  }
}

/// A member of an object, or null when it is absent. Throws a type error for anything but an
/// object.
const Json& member_or_null(const Json& object, const std::string& key);

/// False for null, false, zero and whatever is empty.
bool is_truthy(const Json& value);

/// A text as it is, any other value as JSON.
std::string text_form(const Json& value);

/// The status by which TikTok marks a room that is off the air.
inline constexpr int kStatusOffline = 4;

}  // namespace vexlo::live
