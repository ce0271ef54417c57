/*
 * Drives the launcher through its command interface and window callbacks, then checks the answers
 * together with the actions that a fake shell recorded. `call` names the window that a command
 * comes from, and the tests use it where the sender matters. `take_actions` hands over what has
 * been recorded, so each check covers the steps since the one before.
 */
#include "launcher/support/launcher_test.hpp"

namespace vexlo::test {
namespace {

using Commands = LauncherTest;

TEST_F(Commands, AnswerOnlyTheMainWindow) {
  // Holds the arguments of all the commands below at once, so that a refusal can only be due to
  // the window and not to a missing key.
  const Json arguments = Json::parse(R"({
    "user": "ana", "mock": true, "game": "", "id": "batalha", "demo": true, "advanced": true,
    "url": "https://grupo.example/0123456789", "register": true, "name": "", "email": "",
    "phone": "", "referralCode": "", "password": "", "confirmation": "", "action": "", "payload": null
  })");
  start_connector();
  for (const char* command :
       {"connector_start", "connector_stop", "connector_status", "logs_open", "game_open",
        "game_config", "network_open", "account_auth", "account_state", "account_logout",
        "shop_request", "conferir_atualizacao", "instalar_atualizacao", "app_update_run"}) {
    EXPECT_EQ(call(command, arguments, "game-batalha").get(),
              refused("Comando disponível apenas no painel principal."))
        << command;
  }
  // The refused commands had no effect either: `connector_stop` left the connector running, and
  // neither the server nor the shell was asked for anything.
  EXPECT_EQ(status()["running"], true);
  EXPECT_THAT(server.take_requests(), IsEmpty());
  EXPECT_THAT(shell.take_actions(), IsEmpty());
}

TEST_F(Commands, RejectWrongNamesAndArguments) {
  for (const char* name : {"Connector_stop", "connector_stop ", ""}) {
    EXPECT_THAT(invoke(name), StartsWith(refused("Comando desconhecido")));
  }
  // Each case pairs the arguments with the key that the refusal must name. With several wrong keys
  // the first in the order user, mock, game counts: `{"user": null, "mock": 1}` is reported as
  // "user". Values are not converted, so the string "true" is no boolean.
  const std::pair<const char*, std::string> cases[] = {
      {R"({"user": "ana", "mock": "true", "game": ""})", "mock"},
      {R"({"user": "ana", "mock": true})", "game"},
      {R"({"user": null, "mock": 1})", "user"},
      {"[]", "user"},
      {"null", "user"},
  };
  for (const auto& [arguments, key] : cases) {
    // From another window, because a wrong argument is reported first.
    EXPECT_EQ(call("connector_start", Json::parse(arguments), "other").get(),
              refused("Argumento " + key + " ausente ou inválido no comando connector_start."));
  }
  EXPECT_THAT(invoke("shop_request", {{"action", "affiliate"}}), HasSubstr("payload"));
}

using Windows = LauncherTest;

TEST_F(Windows, TheMainWindowTakesTheGamesAndTheConnectorWithIt) {
  start_connector();
  open_game("batalha");
  open_game("urna");
  shell.open_window({.label = "gamepad"});

  launcher->on_window_destroyed("game-urna");
  EXPECT_EQ(status()["running"], true);
  // The list of games does not follow the windows: "urna" stays in it after its window has gone.
  EXPECT_EQ(status()["games"], Json({"batalha", "urna"}));
  EXPECT_THAT(shell.take_actions(), ElementsAre(R"(jogo-web-fechado "urna")"));

  launcher->on_window_destroyed("main");
  EXPECT_EQ(status()["running"], false);
  // The "gamepad" window is not among those closed; the main window takes just the games with it.
  EXPECT_THAT(shell.take_actions(), ElementsAre("close game-batalha", "close game-urna"));
}

TEST_F(Windows, AGamesHealthReportReachesTheMainPageOnlyAsARecord) {
  launcher->on_health_report(R"({"game": "batalha", "recebidos": 3})");
  // Empty, truncated and non-object reports are dropped without an action or an exception.
  for (const char* report : {"", "[1]", "\"batalha\"", R"({"game": )"}) {
    launcher->on_health_report(report);
  }
  EXPECT_THAT(shell.take_actions(), ElementsAre(R"(jogo-saude {"game":"batalha","recebidos":3})"));
}

TEST_F(Windows, AGameOpensOnlyWhenItIsInTheCatalogueAndOnTheDisk) {
  // Gives "outro" a page on disk without a catalogue entry, while "flappy" has an entry but no
  // page yet. Either half alone is refused.
  write_tree(games, {{"outro/index.html", ""}});
  for (const char* id : {"flappy", "outro", "Batalha", "batalha/../urna", ""}) {
    EXPECT_EQ(open_game(id), refused("Jogo não disponível nesta versão.")) << id;
  }

  // The launcher is not restarted here, so the disk has to be looked at when the game is opened.
  write_tree(games, {{"flappy/index.html", "brought by an update"}});
  EXPECT_EQ(invoke("game_open", {{"id", "flappy"}, {"demo", true}}), "null");
  const auto& window = shell.windows.at("game-flappy");
  EXPECT_EQ(window.title, "Vexlo - Voa, Tuca!");
  EXPECT_THAT(window.address,
              MatchesRegex(R"(http://127.0.0.1:[0-9]+/jogos_web/flappy/index.html\?demo=1&ws=)" +
                           std::to_string(feed.port())));
}

TEST_F(Windows, OnlyAnOpenGameCanBeConfigured) {
  const Json arguments = {{"id", "batalha"}, {"advanced", false}};
  EXPECT_EQ(invoke("game_config", arguments), refused("Abra o jogo antes de configurar."));
  open_game("batalha");
  EXPECT_EQ(invoke("game_config", arguments), "null");
  // One script and one focus: the refused attempt before the game was open left nothing behind.
  EXPECT_THAT(shell.take_actions(), ElementsAre("script game-batalha", "focus game-batalha"));
}

}  // namespace
}  // namespace vexlo::test
