#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/support/json.hpp"
#include "shell/shell.hpp"

namespace vexlo::core {

/// Where a command's body runs.
enum class Lane {
  kInline,   ///< On the windows' thread, which it must not keep waiting.
  kAccount,  ///< On one worker, in the order of the calls.
  kTask,     ///< On a pool, side by side.
};

struct Parameter {
  enum class Type { kText, kFlag, kAny };

  std::string key;
  Type type;
};

/// The result as JSON text, or nothing to leave the call unanswered.
using Answer = std::optional<std::string>;

struct Command {
  Lane lane;
  std::vector<Parameter> parameters;  ///< All are required, and checked before the body runs.
  std::function<Answer(const online::Json& arguments)> body;
};

using CommandTable = std::map<std::string, Command>;

/// Checks each call of a page, runs its command and settles it. What a body throws becomes the
/// call's rejection. Destruction drops the calls that wait and lets the running ones end.
class Dispatcher {
 public:
  explicit Dispatcher(CommandTable commands);
  ~Dispatcher();

  void invoke_handler(const shell::Call& call);

 private:
  struct Workers;
  CommandTable commands_;
  std::unique_ptr<Workers> workers_;
};

}  // namespace vexlo::core
