#pragma once

#include <memory>
#include <stop_token>
#include <string>

#include "core/commands.hpp"
#include "core/game_server.hpp"

namespace vexlo::core {

/// The launcher, on whatever shell shows its windows. Destroying it ends the requests under way,
/// the content server and the connector.
class Application final : public shell::ShellListener {
 public:
  Application(shell::Shell& shell, online::Settings settings, std::uint16_t feed_port);
  ~Application() override;

  /// Starts the content server and opens the main window. The launcher cannot run if this throws.
  void setup_hook();

  void on_call(const shell::Call& call) override;
  void on_window_destroyed(const std::string& label) override;
  void on_health_report(const std::string& json) override;

 private:
  shell::Shell& shell_;
  std::stop_source shutdown_;
  Records records_;
  std::unique_ptr<GameServer> server_;
  Dispatcher dispatcher_;  // Last, so that its workers end before what they use.
};

}  // namespace vexlo::core
