#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "online/services.hpp"
#include "shell/child_process.hpp"

namespace vexlo::core {

struct ConnectorStatus {
  bool running = false;
  std::uint16_t port = 0;
  std::string log;  ///< The log's last bytes, which may begin in the middle of a character.
  std::vector<std::string> games;
};

/// Owns the connector process, one at a time. The launcher never talks to it: it starts it, reads
/// its log and kills it.
class Runtime final : public online::LiveConnection {
 public:
  Runtime(shell::Shell& shell, std::uint16_t feed_port) : shell_(shell), feed_port_(feed_port) {}

  std::uint16_t feed_port() const { return feed_port_; }

  /// Returns once the process exists, without waiting for its feed.
  void connector_start(const std::string& user, bool mock);
  ConnectorStatus connector_status();
  void logs_open();

  bool connector_running() override;
  void stop_connector() override;

 private:
  std::filesystem::path connector_log_path() const;

  shell::Shell& shell_;
  std::uint16_t feed_port_;
  std::mutex mutex_;
  std::optional<shell::ChildProcess> child_;
};

}  // namespace vexlo::core
