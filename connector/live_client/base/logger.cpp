#include "live_client/base/logger.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <iostream>

#include "net/error.hpp"
#include "net/text.hpp"

namespace vexlo::live {
namespace {

std::string_view level_name(LogLevel level) {
  switch (level) {
    case LogLevel::CRITICAL:
      return "CRITICAL";
    case LogLevel::ERROR:
      return "ERROR";
    case LogLevel::WARNING:
      return "WARNING";
    case LogLevel::INFO:
      return "INFO";
    case LogLevel::DEBUG:
      return "DEBUG";
    case LogLevel::NOTSET:
      break;
  }
  return "NOTSET";
}

/// A failure and then its causes, one on each line.
std::string trace_of(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    std::string trace = fmt::format("{}: {}", net::error_name(error), error.what());
    const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
    if (nested != nullptr && nested->nested_ptr()) {
      trace += "\ncaused by " + trace_of(nested->nested_ptr());
    }
    const auto* named = dynamic_cast<const net::NamedError*>(&error);
    if (named != nullptr && named->cause()) trace += "\ncaused by " + trace_of(named->cause());
    return trace;
  } catch (...) {
    return "an unknown failure";
  }
}

std::string standard_line(const LogRecord& record) {
  using fmt::arg;
  const std::string line = fmt::format(
      fmt::runtime(ZerEraDidiLogHandler::FORMAT), arg("name", ZerEraDidiLogHandler::LOGGER_NAME),
      arg("levelname", level_name(record.level)), arg("stack", record.stack),
      arg("lineno", record.lineno), arg("message", record.message));
  return record.failure ? line + "\n" + trace_of(record.failure) : line;
}

}  // namespace

Logger& ZerEraDidiLogHandler::get_logger(std::optional<LogLevel> level, std::ostream* stream) {
  static Logger logger(stream);
  if (level) logger.set_level(*level);
  return logger;
}

std::string ZerEraDidiLogHandler::format_path(const LogRecord& record) {
  std::error_code no_working_folder;
  const std::string folder = std::filesystem::current_path(no_working_folder).string();
  std::string path = std::filesystem::path(record.pathname).lexically_normal().string();
  if (const auto position = path.find(folder); !folder.empty() && position != std::string::npos) {
    path.erase(0, position + folder.size() + 1);
  }

  std::string compressed;
  std::string_view rest = path;
  while (rest.find('/') != std::string_view::npos) {
    const auto [component, after] = net::split_at(rest, '/');
    if (!component.empty()) compressed += {component.front(), '.'};
    rest = after;
  }
  return compressed.append(rest);
}

ZerEraDidiLogHandler::ZerEraDidiLogHandler(std::ostream* stream, Formatter formatter)
    : stream_(stream != nullptr ? *stream : std::cerr),
      formatter_(formatter ? std::move(formatter) : standard_line) {}

void ZerEraDidiLogHandler::emit(LogRecord record) noexcept {
  const std::scoped_lock lock(mutex_);
  try {
    record.stack = format_path(record);
    if (!(stream_ << formatter_(record) + "\n" << std::flush)) {
      throw std::runtime_error("the stream refused the record");
    }
  } catch (const std::exception& error) {
    stream_.clear();
    std::cerr << "--- Logging error ---\n" << error.what() << '\n';
  }
}

bool Logger::enabled(LogLevel level) const {
  const LogLevel threshold = level_;
  return level >= (threshold == LogLevel::NOTSET ? LogLevel::WARNING : threshold);
}

void Logger::log(LogLevel level, std::string_view message, const std::exception_ptr& failure,
                 Where where) {
  if (enabled(level)) handler_.emit({level, where.file_name(), where.line(), message, failure});
}

}  // namespace vexlo::live
