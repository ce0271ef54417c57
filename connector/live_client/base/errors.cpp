#include "live_client/base/errors.hpp"

#include <fmt/format.h>

namespace vexlo::live {
namespace {

std::string message_of(std::string_view class_name, const Texts& texts) {
  const std::string prefix = fmt::format("ZerEraDidi v{} ->", PACKAGE_VERSION);
  if (texts.empty()) return fmt::format("{} {}", prefix, class_name);
  return fmt::format("{} {}", prefix, fmt::join(texts, " "));
}

}  // namespace

ZerEraDidiError::ZerEraDidiError(std::string_view class_name, const Texts& texts)
    : NamedError(class_name, message_of(class_name, texts)) {}

}  // namespace vexlo::live
