#include "live_client/base/logger.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "connector/support/log_capture.hpp"
#include "live_client/base/errors.hpp"

namespace vexlo::live {
namespace {

using ::testing::EndsWith;
using ::testing::MatchesRegex;

TEST(Logger, WritesOneLineWithACompressedPath) {
  std::ostringstream stream;
  ZerEraDidiLogHandler handler(&stream);
  const std::string inside = std::filesystem::current_path() / "pkg/x/../client//logger.cpp";
  handler.emit({LogLevel::ERROR, inside, 12, "boom {0} %s"});
  handler.emit({LogLevel::INFO, "/usr/lib/pkg/x.cpp", 1, "a"});
  handler.emit({LogLevel::DEBUG, "pkg\\x.cpp", 2, "b"});

  EXPECT_EQ(stream.str(),
            "[ZerEraDidi] ERROR from p.c.logger.cpp:12 — boom {0} %s\n"
            "[ZerEraDidi] INFO from u.l.p.x.cpp:1 — a\n"
            "[ZerEraDidi] DEBUG from pkg\\x.cpp:2 — b\n");
}

TEST(Logger, HasOneThresholdThatOnlyAGivenLevelChanges) {
  const test::LogCapture log;
  std::ostringstream ignored;
  ZerEraDidiLogHandler::get_logger(LogLevel::ERROR);
  Logger& logger = ZerEraDidiLogHandler::get_logger(std::nullopt, &ignored);
  logger.warning("dropped");
  logger.error("kept");
  ZerEraDidiLogHandler::get_logger(LogLevel::NOTSET);
  logger.info("dropped");
  logger.warning("default");

  EXPECT_THAT(log.text(), MatchesRegex("[^\n]*ERROR from [^\n]*logger_test.cpp:[0-9]+ — kept\n"
                                       "[^\n]*WARNING [^\n]* — default\n"));
}

TEST(Logger, AddsAFailureAndItsCause) {
  const test::LogCapture log;
  try {
    try {
      throw std::out_of_range("inner");
    } catch (const std::exception& cause) {
      rethrow_as(cause, AgeRestrictedError("outer"));
    }
  } catch (const std::exception&) {
    ZerEraDidiLogHandler::get_logger().error("failed", std::current_exception());
  }
  EXPECT_THAT(log.text(), EndsWith("failed\nAgeRestrictedError: ZerEraDidi v7.0.1 -> outer\n"
                                   "caused by out_of_range: inner\n"));
}

TEST(Logger, LosesOnlyTheRecordThatCannotBeWritten) {
  const test::LogCapture log;
  std::ostringstream stream;
  ZerEraDidiLogHandler handler(&stream, [](const LogRecord& r) { return std::string(r.message); });
  stream.setstate(std::ios::badbit);
  handler.emit({.message = "lost"});
  handler.emit({.message = "next"});

  EXPECT_EQ(stream.str(), "next\n");
  EXPECT_TRUE(log.has("Logging error"));
}

}  // namespace
}  // namespace vexlo::live
