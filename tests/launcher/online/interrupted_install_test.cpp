#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "core/game_content.hpp"
#include "core/runtime.hpp"
#include "launcher/support/content_release.hpp"
#include "launcher/support/disk_faults.hpp"
#include "launcher/support/fake_shell.hpp"
#include "online/updates/folder_copy.hpp"

namespace vexlo::test {
namespace {

using namespace testing;
using Kind = DiskFault::Kind;

/// Breaks an install at each of its changes to the disk in turn, until one runs to its end.
class InterruptedInstall : public Test {
 protected:
  InterruptedInstall() {
    write_tree(shipped_folder, shipped);
    publish_content(server, updated);
  }

  void reset() {
    fs::remove_all(shell.data_folder());
    write_tree(games, installed);
    write_tree(shell.data_folder(),
               {{"game-content-next/left", "over"}, {"game-content-previous/left", "over"}});
    start_launcher();
  }

  void start_launcher() { core::start_game_server(shell, updates); }
  void install() { online::install_update(services, updates); }

  /// The install's error text; empty when it succeeds.
  std::string try_install() try {
    install();
    return "";
  } catch (const std::exception& failure) {
    return shell::failure_text(failure);
  }

  /// Does the work in a process of its own, and says whether that was killed at the step.
  bool killed_at(int step, const std::function<void()>& work) {
    auto paused = server.pause();
    const pid_t child = fork();
    if (child == 0) {
      const DiskFault fault(Kind::kKill, step);
      work();
      _exit(0);
    }
    paused.unlock();
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
  }

  void expect_recovery(int step) {
    start_launcher();
    EXPECT_THAT(read_tree(games), AnyOf(installed, updated)) << "step " << step;
    install();
    EXPECT_EQ(read_tree(games), updated) << "step " << step;
  }

  const Tree shipped = {{"a/index.html", "shipped a"}, {"b/index.html", "shipped b"}};
  const Tree installed = {{"a/index.html", "earlier update"}, {"b/index.html", "shipped b"}};
  const Tree updated = {{"a/index.html", "new a"}, {"b/index.html", "new b"}, {"c/c.js", "new c"}};
  FakeShell shell;
  const fs::path games = shell.data_folder() / "game-content/jogos_web";
  const fs::path shipped_folder = shell.resource_folder() / "resources/games";
  ScriptedServer server;
  core::Runtime runtime{shell, 0};
  online::Services services{{.update_base_url = server.url("/updates")}, shell, runtime};
  online::GameUpdates updates;
};

constexpr int kFewestSteps = 20;

TEST_F(InterruptedInstall, AKillLeavesTheOldGamesOrTheNewOnes) {
  int step = 1;
  for (; reset(), killed_at(step, [this] { try_install(); }); ++step) expect_recovery(step);
  EXPECT_GT(step, kFewestSteps);
  EXPECT_EQ(read_tree(games), updated);
}

TEST_F(InterruptedInstall, AFailingDiskIsReportedAndLosesNothing) {
  for (const auto kind : {Kind::kFailOnce, Kind::kFailOnward}) {
    std::set<std::string> errors;
    for (int step = 1;; ++step) {
      reset();
      std::optional<DiskFault> fault(std::in_place, kind, step);
      const auto error = try_install();
      if (!fault->happened()) break;
      fault.reset();
      errors.insert(error);
      if (kind == Kind::kFailOnce) {
        EXPECT_EQ(read_tree(games), error.empty() ? updated : installed) << "step " << step;
      }
      expect_recovery(step);
    }
    // Failing to remove the former tree afterwards is no error.
    EXPECT_THAT(errors, ElementsAre("", "Input/output error (os error 5)",
                                    "Não foi possível aplicar a atualização: "
                                    "Input/output error (os error 5)"));
  }
}

TEST_F(InterruptedInstall, AKillWhileSeedingLeavesNoCutFile) {
  const auto seed = [this] { online::copy_missing_recursive(shipped_folder, games); };
  int step = 1;
  for (; killed_at(step, seed); ++step) {
    start_launcher();
    EXPECT_EQ(read_tree(games), shipped) << "step " << step;
    fs::remove_all(shell.data_folder());
  }
  EXPECT_GT(step, 2 * shipped.size());
}

}  // namespace
}  // namespace vexlo::test
