#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace vexlo::live {

using Json = nlohmann::ordered_json;

/// The text of the first JSON script element with that id that stands on one line.
std::optional<std::string> embedded_json(std::string_view html, std::string_view id);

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
