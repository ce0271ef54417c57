#pragma once

#include <future>
#include <optional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/application.hpp"
#include "launcher/support/fake_shell.hpp"
#include "launcher/support/scripted_server.hpp"

namespace vexlo::test {

using namespace testing;
using online::Json;

/// How `invoke` shows a rejection.
inline std::string refused(const std::string& text) {
  return "refused: " + text;
}

/// Polls until the condition holds. The test's own time limit ends a wait that never would.
void wait_until(const std::function<bool()>& condition);

/// The whole launcher on a fake shell, with a script as its connector and a scripted server as the
/// maker. Tests call its commands as the main page does.
class LauncherTest : public Test {
 protected:
  LauncherTest();

  void SetUp() override { start(); }
  /// Starts the launcher with `settings`, ending the one that ran.
  void start();

  /// The result's JSON text, `refused(text)`, or "unanswered" when the call was dropped.
  std::future<std::string> call(const std::string& command, const Json& arguments = Json::object(),
                                const std::string& window = "main");
  std::string invoke(const std::string& command, const Json& arguments = Json::object()) {
    return call(command, arguments).get();
  }

  void set_connector(const std::string& script);
  std::string start_connector() {
    return invoke("connector_start", {{"user", ""}, {"mock", true}, {"game", "batalha"}});
  }
  std::string open_game(const std::string& id) {
    return invoke("game_open", {{"id", id}, {"demo", false}});
  }
  Json status() { return Json::parse(invoke("connector_status")); }
  void wait_for_request();

  const Tree shipped = {
      {"batalha/index.html", "torres"}, {"comum/live.js", "feed"}, {"urna/index.html", "votos"}};
  FakeShell shell;
  const fs::path content = shell.data_folder() / "game-content";
  const fs::path games = content / "jogos_web";
  ScriptedServer server;
  Socket feed = Socket::bound();
  online::Settings settings;
  std::optional<core::Application> launcher;
};

}  // namespace vexlo::test
