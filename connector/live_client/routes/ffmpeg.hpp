#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/error.hpp"

namespace boost::process {
class child;
}

namespace vexlo::live {

/// One input or output of ffmpeg. `options` is split into arguments as a shell would split it.
struct FFmpegItem {
  std::string argument;
  std::string options;
};

class FFmpegError : public net::NamedError {
 public:
  explicit FFmpegError(const std::string& message, std::optional<int> status = std::nullopt)
      : NamedError("FFmpegError", message), exit_code(status) {}

  /// None when the program never ran.
  std::optional<int> exit_code;
};

/// One run of ffmpeg, started without a shell. Only `wait` may be called from another thread.
class FFmpeg {
 public:
  /// Starts nothing.
  FFmpeg(std::string executable, const std::vector<std::string>& global_options,
         const std::vector<FFmpegItem>& inputs, const std::vector<FFmpegItem>& outputs);
  ~FFmpeg();

  /// The program and its arguments.
  const std::vector<std::string>& command() const { return command_; }

  /// Throws `FFmpegError` when the program cannot be started.
  void start();

  /// Blocks until the process has ended. Throws `FFmpegError` for any status but 0.
  void wait();

  /// Asks the process to finish its file and end. On Windows it ends at once, with status 15.
  void terminate();

  bool running() const { return running_; }

  /// None until the process has been started.
  std::optional<int> process_id() const;

 private:
  std::vector<std::string> command_;
  std::unique_ptr<boost::process::child> process_;
  std::atomic<bool> running_ = false;
};

}  // namespace vexlo::live
