#include "core/application.hpp"

#include <nlohmann/json.hpp>

#include "core/game_content.hpp"
#include "online/support/json.hpp"
#include "shell/labels.hpp"

namespace vexlo::core {
namespace {

constexpr shell::Size kMainSize{1280, 850};
constexpr shell::Size kMainMinimumSize{900, 650};

}  // namespace

Application::Application(shell::Shell& shell, online::Settings settings, std::uint16_t feed_port)
    : shell_(shell),
      records_(shell, std::move(settings), feed_port, shutdown_.get_token()),
      dispatcher_(launcher_commands(records_)) {}

Application::~Application() {
  shutdown_.request_stop();
}

void Application::setup_hook() {
  server_ = start_game_server(shell_, records_.updates);
  shell_.open_window({.label = shell::kMainLabel,
                      .address = std::string(shell::kStoreOrigin) + "/index.html",
                      .title = "Vexlo " + records_.services.settings.app_version,
                      .size = kMainSize,
                      .minimum_size = kMainMinimumSize});
}

void Application::on_call(const shell::Call& call) {
  dispatcher_.invoke_handler(call);
}

void Application::on_window_destroyed(const std::string& label) {
  if (const auto id = shell::game_id(label)) {
    // The home screen offers to reopen a game that the streamer closed during a live.
    shell_.emit_event("jogo-web-fechado", online::Json(*id).dump());
    return;
  }
  if (label != shell::kMainLabel) return;
  records_.runtime.stop_connector();
  shell::close_game_windows(shell_);
}

void Application::on_health_report(const std::string& json) {
  // The main page reads it as a record, so nothing else is passed on.
  const auto report = online::parse_json(json);
  if (report && report->is_object()) shell_.emit_event("jogo-saude", report->dump());
}

}  // namespace vexlo::core
