#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexlo::console {

/// A wrong command line. Ends the program with the usage and status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The options of a console program, with the usage line, help screen and exit statuses that the
/// connector and the summary tool have in common.
class CommandLine {
 public:
  CommandLine(std::string program, std::string description);
  ~CommandLine();

  void flag(const std::string& name, bool& target, const std::string& help);

  /// T is std::string, int or double. An option given twice keeps its last value.
  template <class T>
  void option(const std::string& name, const std::string& value_name, T& target,
              const std::string& help);

  void positionals(const std::string& name, std::vector<std::string>& target);

  /// Reads the arguments into their targets, runs `program` and returns the exit status: that of
  /// `program`, 0 after the help screen, 2 for a wrong command line and 1 for any other error.
  int run(int argc, const char* const* argv, const std::function<int()>& program);

 private:
  struct Parser;
  std::unique_ptr<Parser> parser_;
};

}  // namespace vexlo::console
