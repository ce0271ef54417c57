#pragma once

#include <stdexcept>
#include <string>

namespace vexlo::shell {

/// A refusal or failure, carrying the sentence that the page shows.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The text for the page. A failure of the system reads "<its message> (os error <number>)".
std::string failure_text(const std::exception& failure);

/// Throws the system's error for the stream operation that has just failed.
[[noreturn]] void throw_last_os_error();

}  // namespace vexlo::shell
