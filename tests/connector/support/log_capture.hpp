/*
 * Takes the place of the buffer behind `std::cerr` while an object lives and appends what arrives
 * to a string under a mutex, so a test can search the log.
 */
#pragma once

#include <iostream>
#include <mutex>
#include <streambuf>
#include <string>

#include "live_client/base/logger.hpp"

namespace vexlo::test {

/// Collects what any thread writes to `std::cerr`, with the client's logger at the given level.
class LogCapture : private std::streambuf {
 public:
  explicit LogCapture(live::LogLevel level = live::LogLevel::DEBUG) { logger_.set_level(level); }

  ~LogCapture() override {
    std::cerr.rdbuf(previous_buffer_);
    logger_.set_level(previous_level_);
  }

  std::string text() const {
    const std::scoped_lock lock(mutex_);
    return text_;
  }

  bool has(const std::string& part) const { return text().find(part) != std::string::npos; }

 private:
  // No put area is set up, so characters of a write arrive here one by one.
  int overflow(int character) override {
    const std::scoped_lock lock(mutex_);
    text_ += static_cast<char>(character);
    return character;
  }

  mutable std::mutex mutex_;
  std::string text_;
  live::Logger& logger_ = live::ZerEraDidiLogHandler::get_logger();
  // Read while members initialise, before the constructor's body changes the level.
  live::LogLevel previous_level_ = logger_.level();
  std::streambuf* previous_buffer_ = std::cerr.rdbuf(this);
};

}  // namespace vexlo::test
