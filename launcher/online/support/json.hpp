#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vexlo::online {

/// Keeps and writes an object's members sorted by name.
using Json = nlohmann::json;

/// The keys that lead from the root to a member; arrays on the way add nothing.
using KeyPath = std::vector<std::string>;

/// Reads exactly one JSON document. Unlike the library's parser it refuses a byte-order mark, text
/// after a NUL, and nesting so deep that copying or writing the value would overflow the stack.
std::optional<Json> parse_json(std::string_view text);

/// As above, and also refuses a document in which one of the `unique` members is written twice.
std::optional<Json> parse_json(std::string_view text, const std::set<KeyPath>& unique);

/// The member of that name; null when it is absent or `value` is no object.
const Json& member(const Json& value, const std::string& name);

}  // namespace vexlo::online
