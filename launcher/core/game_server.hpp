#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace vexlo::core {

/// Serves the content folder on 127.0.0.1, one request to a connection, from a thread of its own.
class GameServer {
 public:
  /// Listens on the first of the preferred ports that is free, else on any free port.
  GameServer(const std::filesystem::path& content_dir,
             const std::vector<std::uint16_t>& preferred_ports);
  ~GameServer();

  std::uint16_t port() const;

 private:
  struct Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace vexlo::core
