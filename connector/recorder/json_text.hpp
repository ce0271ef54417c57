#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace vexlo::recorder {

using Json = nlohmann::ordered_json;

/// The one text form of a packet, on the feed and in recordings: members in their order, ", " and
/// ": " between them, non-ASCII text as itself. Bytes that are not UTF-8 become U+FFFD.
std::string json_text(const Json& value);

/// The shortest text that reads back as this double and not as an integer: "2.0", "9e-05".
std::string double_text(double value);

}  // namespace vexlo::recorder
