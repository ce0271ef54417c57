#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "net/error.hpp"

namespace vexlo::net {

class JsonDecodeError : public NamedError {
 public:
  explicit JsonDecodeError(const std::string& message) : NamedError("JsonDecodeError", message) {}
};

/// Reads JSON that came from outside. The `JsonDecodeError` it throws quotes none of the text,
/// whose words would otherwise decide how the failure is classified.
nlohmann::ordered_json read_json(std::string_view text);

}  // namespace vexlo::net
