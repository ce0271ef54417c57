/*
 * Runs small shell scripts in place of the connector and checks how the launcher starts, watches,
 * logs and stops that process. `set_connector` installs a script, `connector_start` runs it, and
 * the status command then tells whether it still runs and what it wrote. Process ids read from the
 * log let the tests ask the system itself whether a process is gone.
 */
#include <csignal>

#include "launcher/support/launcher_test.hpp"

namespace vexlo::test {
namespace {

class Connector : public LauncherTest {
 protected:
  /// The log of a run that ends by itself, or the refusal.
  std::string run_to_end(const std::string& user, bool mock) {
    auto answer = invoke("connector_start", {{"user", user}, {"mock", mock}, {"game", ""}});
    // "null" means that the process was started; any other answer is a refusal, and there is no
    // end to wait for.
    if (answer != "null") return answer;
    wait_until([this] { return status()["running"] == false; });
    return log();
  }

  std::string log() { return status()["log"]; }

  pid_t start_and_get_pid() {
    // `$$` is the shell's own process id, and `exec` keeps that id for `sleep`. The logged number
    // is therefore the process that the launcher must stop.
    set_connector("echo $$; exec sleep 600");
    start_connector();
    // Waiting for the newline avoids reading a number that is only half written.
    wait_until([this] { return log().ends_with('\n'); });
    return std::stoi(log());
  }
};

TEST_F(Connector, GetsTheCleanedNameAndLogsBothStreamsInTheDataFolder) {
  set_connector(R"(echo "$@"; pwd >&2; echo end)");
  const auto logged = [this](const std::string& arguments) {
    return "--porta-ws " + std::to_string(feed.port()) + " " + arguments + "\n" +
           fs::canonical(shell.data_folder()).string() + "\nend\n";
  };
  // 40 characters are the most a name may have; 41 are refused below. Spaces around the name, the
  // non-breaking one included, and leading "@" signs are removed, but "@ ana" is refused because a
  // space remains after the sign. With `mock` the name is not looked at.
  EXPECT_EQ(run_to_end(std::string(40, 'a'), false), logged("--user " + std::string(40, 'a')));
  EXPECT_EQ(run_to_end(" \u00A0@@Ana.b_1\n", false), logged("--user Ana.b_1"));
  EXPECT_EQ(run_to_end("@ @", true), logged("--mock"));

  for (const auto& name : std::vector<std::string>{"", "@@", "  ", "@ ana", "a b", "--mock", "joão",
                                                   "a@", std::string(41, 'a')}) {
    EXPECT_EQ(run_to_end(name, false), refused("Informe um usuário TikTok válido, sem espaços."))
        << name;
  }
}

TEST_F(Connector, HoldsNoneOfTheLaunchersConnections) {
  open_game("batalha");
  const auto& address = shell.windows.at("game-batalha").address;
  // Searches backwards from the path for the colon before the port, which skips the one in
  // "http:". `std::stoi` stops at the slash.
  const auto content_port =
      std::stoi(address.substr(address.rfind(':', address.find("/jogos")) + 1));
  // The content server has accepted the first connection once it has answered the second.
  auto waiting = Socket::connected(content_port);
  auto answered = Socket::connected(content_port);
  answered.send("GET /\n");
  answered.receive_all();

  // Lists the descriptors of the script's own shell, where an inherited connection would show up
  // as "socket:".
  set_connector("ls -l /proc/$$/fd");
  EXPECT_THAT(run_to_end("", true), Not(HasSubstr("socket:")));
}

TEST_F(Connector, RunsOnceAndIsReapedByAStopOrByTheLaunchersEnd) {
  EXPECT_EQ(invoke("connector_stop"), "null");
  const pid_t first = start_and_get_pid();
  EXPECT_EQ(start_connector(), refused("Pare a conexão atual antes de iniciar outra."));
  EXPECT_EQ(invoke("connector_stop"), "null");
  // Signal 0 sends nothing and just tests whether the process exists. A zombie still exists, so a
  // failure proves that the child was also waited for.
  EXPECT_NE(kill(first, 0), 0);

  const pid_t second = start_and_get_pid();
  EXPECT_EQ(kill(second, 0), 0);
  launcher.reset();
  EXPECT_NE(kill(second, 0), 0);
}

TEST_F(Connector, SaysWhyItCannotStart) {
  fs::remove(shell.resource_folder() / "resources/conector/conector");
  EXPECT_EQ(start_connector(),
            refused("Não foi possível abrir o conector: No such file or directory (os error 2)"));
  // The program is still missing, yet the busy port is what gets reported: the port is checked
  // first.
  feed.listen();
  EXPECT_EQ(start_connector(), refused("A porta " + std::to_string(feed.port()) +
                                       " está ocupada. Feche a outra sessão Vexlo."));
  EXPECT_EQ(status()["running"], false);
}

TEST_F(Connector, ReportsTheEndOfItsLogAndOpensItsFolder) {
  EXPECT_EQ(
      invoke("connector_status"),
      R"({"running":false,"port":)" + std::to_string(feed.port()) + R"(,"log":"","games":[]})");
  // "é" takes two bytes in UTF-8. The last 16,000 bytes are its second byte and 15,999 times "x",
  // and the stray byte becomes U+FFFD.
  const std::string tail(15'999, 'x');
  write_tree(shell.data_folder(), {{"conector.log", "início é" + tail}});
  EXPECT_EQ(log(), "\uFFFD" + tail);

  fs::remove_all(shell.data_folder());
  EXPECT_EQ(invoke("logs_open"), "null");
  EXPECT_TRUE(fs::is_directory(shell.data_folder()));
  EXPECT_THAT(shell.take_actions(), ElementsAre("folder " + shell.data_folder().string()));
}

}  // namespace
}  // namespace vexlo::test
