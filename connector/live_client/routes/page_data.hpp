#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace vexlo::live {

using Json = nlohmann::ordered_json;

/// What the one group of a regular expression captures at its first match in a page.
std::optional<std::string> first_capture(std::string_view html, const char* pattern);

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
