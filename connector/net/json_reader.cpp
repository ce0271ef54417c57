#include "net/json_reader.hpp"

#include <fmt/core.h>

namespace vexlo::net {
namespace {

// Copying and writing a value recurse, so endless nesting would overflow the stack.
constexpr int kMaxDepth = 200;

bool is_nested_too_deeply(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      in_string = !in_string;
    } else if (in_string) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

nlohmann::ordered_json read_json(std::string_view text) {
  if (is_nested_too_deeply(text)) throw JsonDecodeError("The JSON is nested too deeply.");
  try {
    return nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    throw JsonDecodeError(fmt::format("Invalid JSON at byte {}.", error.byte));
  } catch (const nlohmann::json::out_of_range&) {
    throw JsonDecodeError("The JSON holds a number out of range.");
  }
}

}  // namespace vexlo::net
