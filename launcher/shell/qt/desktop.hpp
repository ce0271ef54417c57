#pragma once

#include <memory>
#include <string>

#include "shell/shell.hpp"

namespace vexlo::shell {

/// The real shell: native windows with web views, on Qt.
class Desktop : public Shell {
 public:
  /// Runs the event loop until the last window has gone, and returns the exit status.
  virtual int run(ShellListener& listener) = 0;
};

/// Once per process, on its main thread. `app_identifier` names the per-user data folder.
std::unique_ptr<Desktop> open_desktop(int& argc, char** argv, const std::string& app_identifier);

}  // namespace vexlo::shell
