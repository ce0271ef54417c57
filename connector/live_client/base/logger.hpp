#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace vexlo::live {

enum class LogLevel { CRITICAL = 50, ERROR = 40, WARNING = 30, INFO = 20, DEBUG = 10, NOTSET = 0 };

struct LogRecord {
  LogLevel level = LogLevel::NOTSET;
  std::string_view pathname;
  unsigned lineno = 0;
  std::string_view message;
  /// Written below the message, with its causes.
  std::exception_ptr failure;
  /// The compressed source path; filled by the handler.
  std::string stack;
};

class Logger;

/// Writes records to a stream, each whole and flushed.
class ZerEraDidiLogHandler {
 public:
  using Formatter = std::function<std::string(const LogRecord&)>;

  static constexpr std::string_view LOGGER_NAME = "ZerEraDidi";
  static constexpr std::string_view FORMAT =
      "[{name}] {levelname} from {stack}:{lineno} — {message}";

  /// The one logger of the client. The first call fixes its stream and, without a level, starts
  /// it at `WARNING`; any call with a level changes the threshold for everyone.
  static Logger& get_logger(std::optional<LogLevel> level = std::nullopt,
                            std::ostream* stream = nullptr);

  /// The record's source path below the working folder, folders cut to their initial: "p.c.x.cpp".
  static std::string format_path(const LogRecord& record);

  /// By default writes lines laid out as `FORMAT` to the standard error.
  explicit ZerEraDidiLogHandler(std::ostream* stream = nullptr, Formatter formatter = nullptr);

  /// A record that cannot be written is reported on the standard error and lost.
  void emit(LogRecord record) noexcept;

 private:
  std::ostream& stream_;
  Formatter formatter_;
  std::mutex mutex_;
};

/// May be used from any thread. Pass `std::current_exception()` to attach a failure.
class Logger {
 public:
  using Where = std::source_location;

  explicit Logger(std::ostream* stream) : handler_(stream) {}

  LogLevel level() const { return level_; }
  void set_level(LogLevel level) { level_ = level; }

  /// Lets a hot path skip building a message that would be dropped.
  bool enabled(LogLevel level) const;

  void debug(std::string_view message, const std::exception_ptr& failure = nullptr,
             Where where = Where::current()) {
    log(LogLevel::DEBUG, message, failure, where);
  }
  void info(std::string_view message, const std::exception_ptr& failure = nullptr,
            Where where = Where::current()) {
    log(LogLevel::INFO, message, failure, where);
  }
  void warning(std::string_view message, const std::exception_ptr& failure = nullptr,
               Where where = Where::current()) {
    log(LogLevel::WARNING, message, failure, where);
  }
  void error(std::string_view message, const std::exception_ptr& failure = nullptr,
             Where where = Where::current()) {
    log(LogLevel::ERROR, message, failure, where);
  }

 private:
  void log(LogLevel level, std::string_view message, const std::exception_ptr& failure,
           Where where);

  ZerEraDidiLogHandler handler_;
  std::atomic<LogLevel> level_ = LogLevel::WARNING;
};

}  // namespace vexlo::live
