/*
 * Turns exceptions into page text and the C error number into an exception.
 */
#include "shell/command_error.hpp"

#include <cerrno>
#include <system_error>

#include <fmt/core.h>

namespace vexlo::shell {

std::string failure_text(const std::exception& failure) {
  const auto* os_error = dynamic_cast<const std::system_error*>(&failure);
  if (!os_error) return failure.what();
  // Uses the code's message instead of `what()`, which for filesystem errors can include paths.
  return fmt::format("{} (os error {})", os_error->code().message(), os_error->code().value());
}

void throw_last_os_error() {
  // `errno` must still be that of the failed operation, so call this before anything that may
  // change it.
  throw std::system_error(errno, std::generic_category());
}

}  // namespace vexlo::shell
