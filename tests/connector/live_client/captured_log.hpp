#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "live_client/base/logger.hpp"

namespace vexlo::test {

/// Collects the client's log, down to its debug lines. Building a client raises the level again.
class CapturedLog {
 public:
  CapturedLog() { live::ZerEraDidiLogHandler::get_logger(live::LogLevel::DEBUG); }
  ~CapturedLog() {
    live::ZerEraDidiLogHandler::get_logger(live::LogLevel::ERROR);
    std::cerr.rdbuf(standard_error_);
  }

  std::string text() const { return lines_.str(); }

 private:
  std::ostringstream lines_;
  std::streambuf* standard_error_ = std::cerr.rdbuf(lines_.rdbuf());
};

}  // namespace vexlo::test
