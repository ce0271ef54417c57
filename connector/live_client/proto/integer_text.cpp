#include "live_client/proto/integer_text.hpp"

#include <stdexcept>
#include <string>

#include <re2/re2.h>

namespace vexlo::proto {

std::int64_t to_integer(std::string_view text) {
  static const RE2 kInteger(R"(\s*([+-]?\d+)\s*)");
  std::int64_t value = 0;
  if (!RE2::FullMatch(text, kInteger, &value)) {
    throw std::invalid_argument("Not an integer: '" + std::string(text) + "'");
  }
  return value;
}

}  // namespace vexlo::proto
