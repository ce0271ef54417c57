#include "core/runtime.hpp"

#include <fmt/core.h>
#include <re2/re2.h>

#include "core/port_probe.hpp"
#include "online/support/files.hpp"
#include "shell/command_error.hpp"
#include "shell/labels.hpp"

namespace vexlo::core {
namespace {

using shell::CommandError;

constexpr auto kConnectorProgram = "resources/conector/conector";
constexpr std::chrono::milliseconds kProbeTimeout{250};
constexpr std::size_t kLogTailSize = 16'000;

/// The name without the white space around it and its leading at signs.
std::string clean_user_name(const std::string& typed) {
  static const RE2 pattern(R"([\t-\r\x85\pZ]*@*([A-Za-z0-9._]{1,40})[\t-\r\x85\pZ]*)");
  std::string name;
  if (!RE2::FullMatch(typed, pattern, &name)) {
    throw CommandError("Informe um usuário TikTok válido, sem espaços.");
  }
  return name;
}

std::vector<std::string> connector_arguments(std::uint16_t port, const std::string& user,
                                             bool mock) {
  if (mock) return {"--porta-ws", std::to_string(port), "--mock"};
  return {"--porta-ws", std::to_string(port), "--user", clean_user_name(user)};
}

std::string port_busy_message(std::uint16_t port) {
  return fmt::format("A porta {} está ocupada. Feche a outra sessão Vexlo.", port);
}

}  // namespace

void Runtime::connector_start(const std::string& user, bool mock) {
  const auto arguments = connector_arguments(feed_port_, user, mock);
  const std::scoped_lock lock(mutex_);
  if (child_ && child_->running())
    throw CommandError("Pare a conexão atual antes de iniciar outra.");
  if (port_answers(feed_port_, kProbeTimeout)) throw CommandError(port_busy_message(feed_port_));

  const auto log = connector_log_path();
  online::write_file(log, "");
  try {
    child_.emplace(shell::ProcessSpec{
        .program = (shell_.resource_folder() / kConnectorProgram) += shell::kProgramSuffix,
        .arguments = arguments,
        .working_folder = shell_.data_folder(),
        .output_file = log});
  } catch (const std::system_error& failure) {
    throw CommandError("Não foi possível abrir o conector: " + shell::failure_text(failure));
  }
}

ConnectorStatus Runtime::connector_status() {
  return {.running = connector_running(),
          .port = feed_port_,
          .log = online::read_file(connector_log_path(), kLogTailSize).value_or(""),
          .games = shell::game_window_ids(shell_)};
}

void Runtime::logs_open() {
  shell_.open_folder(connector_log_path().parent_path());
}

bool Runtime::connector_running() {
  const std::scoped_lock lock(mutex_);
  return child_ && child_->running();
}

void Runtime::stop_connector() {
  const std::scoped_lock lock(mutex_);
  child_.reset();
}

std::filesystem::path Runtime::connector_log_path() const {
  const auto folder = shell_.data_folder();
  std::filesystem::create_directories(folder);
  return folder / "conector.log";
}

}  // namespace vexlo::core
