#include "live_client/routes/ffmpeg.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <boost/filesystem/operations.hpp>
#include <boost/process/args.hpp>
#include <boost/process/child.hpp>
#include <boost/process/exe.hpp>
#include <boost/process/extend.hpp>
#include <boost/process/handles.hpp>
#include <boost/process/io.hpp>
#include <boost/process/search_path.hpp>

#ifdef _WIN32
#include <boost/winapi/get_last_error.hpp>
#include <boost/winapi/process.hpp>
#include <boost/winapi/wait.hpp>
#endif

namespace vexlo::live {
namespace {

namespace process = boost::process;

#ifdef _WIN32
/// The number of SIGTERM, which a stop ends the process with where no signal can be sent.
constexpr unsigned kTerminationStatus = 15;
#endif

/// Blanks separate and quotes group. A backslash is ordinary, as Windows paths need it to be.
void append_split(std::vector<std::string>& arguments, std::string_view text) {
  char open_quote = '\0';
  bool in_argument = false;
  for (const char c : text) {
    if (open_quote == '\0' && (c == ' ' || c == '\t')) {
      in_argument = false;
      continue;
    }
    if (!std::exchange(in_argument, true)) arguments.emplace_back();
    if (c == open_quote) {
      open_quote = '\0';
    } else if (open_quote == '\0' && (c == '"' || c == '\'')) {
      open_quote = c;
    } else {
      arguments.back() += c;
    }
  }
  if (open_quote != '\0') throw std::invalid_argument("An ffmpeg option leaves a quote open.");
}

/// An argument as Windows would need it on a command line.
std::string windows_quoted(const std::string& argument) {
  std::string text;
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '"') text.append(backslashes + 1, '\\');
    backslashes = c == '\\' ? backslashes + 1 : 0;
    text += c;
  }
  if (!argument.empty() && argument.find_first_of(" \t") == std::string::npos) return text;
  return '"' + text.append(backslashes, '\\') + '"';
}

std::string failure_text(std::vector<std::string> command, int status) {
  std::ranges::transform(command, command.begin(), windows_quoted);
  // Both outputs are the connector's own, so nothing has been captured.
  return fmt::format("`{}` exited with status {}\n\nSTDOUT:\n\n\nSTDERR:\n",
                     fmt::join(command, " "), status);
}

/// Between fork and exec the child still has our signal handlers, which would swallow a stop.
struct DefaultTermination : process::extend::handler {
  void on_exec_setup(auto& /*executor*/) const { std::signal(SIGTERM, SIG_DFL); }
};

boost::filesystem::path locate(const boost::filesystem::path& program) {
  auto path = program.has_parent_path() ? program : process::search_path(program);
  if (path.empty() || !boost::filesystem::exists(path)) {
    throw FFmpegError(fmt::format("Executable '{}' not found", program.string()));
  }
  return path;
}

}  // namespace

FFmpeg::FFmpeg(std::string executable, const std::vector<std::string>& global_options,
               const std::vector<FFmpegItem>& inputs, const std::vector<FFmpegItem>& outputs)
    : command_{std::move(executable)} {
  for (const std::string& options : global_options) append_split(command_, options);
  for (const auto& [argument, options] : inputs) {
    append_split(command_, options);
    command_.insert(command_.end(), {"-i", argument});
  }
  for (const auto& [argument, options] : outputs) {
    append_split(command_, options);
    if (!argument.empty()) command_.push_back(argument);
  }
}

FFmpeg::~FFmpeg() = default;

void FFmpeg::start() {
  const std::vector<std::string> arguments(command_.begin() + 1, command_.end());
  try {
    // Without the limit ffmpeg would inherit our sockets and hold them open.
    process_ = std::make_unique<process::child>(
        process::exe = locate(command_.front()), process::args = arguments,
        process::std_in<process::null, process::std_out> stdout, process::std_err > stderr,
        DefaultTermination{}, process::limit_handles);
  } catch (const std::runtime_error& error) {
    throw FFmpegError(error.what());
  }
  running_ = true;
}

void FFmpeg::wait() {
  std::error_code error;
  process_->wait(error);
  running_ = false;
  if (error) throw FFmpegError(error.message());
  const int status = process_->exit_code();
  if (status != 0) throw FFmpegError(failure_text(command_, status), status);
}

void FFmpeg::terminate() {
  if (!running_) return;
#ifdef _WIN32
  // Windows has no termination signal: the process ends outright, with the signal's number as its
  // status, which the recording then reports as a failure.
  const auto handle = process_->native_handle();
  if (boost::winapi::TerminateProcess(handle, kTerminationStatus)) return;
  const auto error = boost::winapi::GetLastError();
  // A process that has just ended by itself is as stopped as was asked.
  if (boost::winapi::WaitForSingleObject(handle, 0) == boost::winapi::WAIT_OBJECT_0_) return;
  throw std::system_error(static_cast<int>(error), std::system_category(), "could not stop ffmpeg");
#else
  // A process that has just ended by itself is as stopped as was asked.
  if (::kill(process_->id(), SIGTERM) != 0 && errno != ESRCH) {
    throw std::system_error(errno, std::generic_category(), "could not stop ffmpeg");
  }
#endif
}

std::optional<int> FFmpeg::process_id() const {
  return process_ ? std::optional<int>(process_->id()) : std::nullopt;
}

}  // namespace vexlo::live
