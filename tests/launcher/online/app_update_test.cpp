#include <cstdlib>

#include "launcher/support/launcher_test.hpp"
#include "online/app_update/version.hpp"
#include "online/support/files.hpp"

namespace vexlo::test {
namespace {

constexpr auto kCurrent = R"({"status":"current"})";
const std::string kCheckFailed = refused("Não foi possível consultar as atualizações: ");
const std::string kInstallFailed = refused("Não foi possível instalar a atualização: ");
const std::string kInstaller = "installer";

std::string event(const std::string& json) {
  return "vexlo-app-update " + json;
}

/// Keys and signatures come from the real minisign.
class AppUpdate : public LauncherTest {
 protected:
  AppUpdate() {
    write_tree(work_ / "", {{"setup", kInstaller}});
    settings.release_pubkey =
        base64_of("minisign -G -W -p other.pub -s other.key && minisign -G -W -p out -s our.key");
  }

  /// Runs commands that leave a file named "out".
  std::string base64_of(const std::string& commands) {
    const auto script =
        "cd '" + (work_ / "").string() + "' && (" + commands + ") >log && base64 -w0 out >out.txt";
    EXPECT_EQ(std::system(script.c_str()), 0) << commands;
    return online::read_file(work_ / "out.txt").value();
  }

  std::string sign(const std::string& options = "-s our.key") {
    return base64_of("minisign -S -m setup -x out " + options);
  }

  void offer(const std::string& version, const std::string& signature,
             const Reply& download = reply(200, kInstaller)) {
    const Json entry = {{"url", server.url("/setup")}, {"signature", signature}};
    const Json list = {{"version", version}, {"platforms", {{"linux-x86_64", entry}}}};
    server.on("/latest.json", reply(200, list.dump()));
    server.on("/setup", download);
  }

  std::string update() { return invoke("app_update_run"); }

  const fs::path saved = shell.data_folder() / "vexlo-setup";

 private:
  TempFolder work_;
};

TEST_F(AppUpdate, StopsTheConnectorThenStartsTheVerifiedInstallerAndCloses) {
  start_connector();
  shell.before_start = [this] { EXPECT_EQ(status()["running"], false); };
  offer("v0.5.0-beta", sign());
  EXPECT_EQ(update(), "unanswered");
  EXPECT_THAT(
      shell.take_actions(),
      ElementsAre(event(R"({"stage":"found","version":"0.5.0-beta"})"),
                  event(R"({"downloaded":9,"stage":"download","total":9})"),
                  event(R"({"stage":"install"})"), "start vexlo-setup --passive", "close main"));
  EXPECT_EQ(online::read_file(saved), kInstaller);

  update();
  EXPECT_THAT(shell.take_actions(), Not(Contains(StartsWith("start"))));
}

TEST_F(AppUpdate, AcceptsTheOtherFeedAndSignatureFormsAndAnUnknownLength) {
  const Json list = {
      {"version", "1.0.0"}, {"url", server.url("/setup")}, {"signature", sign("-l -s our.key")}};
  server.on("/latest.json", reply(200, list.dump()));
  for (const char* headers : {"", "Content-Length: many\r\n"}) {
    start();
    server.on("/setup", reply_with_head(headers, kInstaller));
    EXPECT_EQ(update(), "unanswered");
    EXPECT_THAT(shell.take_actions(),
                Contains(event(R"({"downloaded":9,"stage":"download","total":null})")));
  }
}

TEST_F(AppUpdate, NeverGoesBackOrSideways) {
  server.on("/latest.json", reply(204, ""));
  EXPECT_EQ(update(), kCurrent);
  for (const char* version : {"0.4.5", "0.4.5-beta", "0.3.9"}) {
    offer(version, sign());
    EXPECT_EQ(update(), kCurrent) << version;
  }
  EXPECT_THAT(shell.take_actions(), IsEmpty());
}

TEST_F(AppUpdate, RefusesAHostileReleaseAndRunsNothing) {
  start_connector();
  server.on("/elsewhere", reply(200, kInstaller));
  const auto whole = reply(200, kInstaller);
  const auto* mismatch = "a assinatura do instalador não confere.";
  const std::tuple<std::string, Reply, const char*> cases[] = {
      {sign("-s other.key"), whole, "o instalador foi assinado com outra chave."},
      {sign(), reply(200, "installeR"), mismatch},
      {sign("-l -s our.key"), reply(200, "installeR"), mismatch},
      {sign(), reply(200, kInstaller + "!"), mismatch},
      {sign(), reply_with_head("", "install"), mismatch},
      {sign("-s our.key -t honest && sed -i s/honest/forged/ out"), whole, mismatch},
      {sign("-s our.key && sed -i 3,4d out"), whole, "a assinatura do instalador é ilegível."},
      {"not base64!", whole, "a assinatura do instalador é ilegível."},
      {sign(), reply_with_head("Content-Length: 9\r\n", "install"), "Transferred a partial file"},
      {sign(), redirect("/elsewhere"), "Download request failed with status: 302 Found"},
  };
  const auto before = read_tree(shell.data_folder());
  for (const auto& [signature, download, text] : cases) {
    offer("9.0.0", signature, download);
    EXPECT_EQ(update(), kInstallFailed + text);
  }
  EXPECT_THAT(shell.take_actions(), Each(StartsWith("vexlo-app-update")));
  EXPECT_EQ(read_tree(shell.data_folder()), before);
  EXPECT_EQ(status()["running"], true);
}

TEST_F(AppUpdate, StaysOpenWhenTheInstallerCannotStart) {
  offer("9.0.0", sign());
  shell.can_start_programs = false;
  EXPECT_EQ(update(), kInstallFailed + "cannot start");
  EXPECT_THAT(shell.window_labels(), ElementsAre("main"));
}

TEST_F(AppUpdate, ReportsAFeedItCannotUse) {
  settings.update_timeout = std::chrono::seconds(2);
  start();
  for (const auto& answer :
       {kSilence, reply(500, "{}"), redirect("/"), reply(200, "<html>"),
        reply(200, R"({"version":"9.0.0"})"), reply(200, R"({"version":"9.0.0","platforms":{}})"),
        reply(200, R"({"version":"9","url":"","signature":""})")}) {
    server.on("/latest.json", answer);
    EXPECT_THAT(update(), StartsWith(kCheckFailed)) << answer.bytes;
  }
  EXPECT_THAT(shell.take_actions(), IsEmpty());
}

TEST_F(AppUpdate, ASilentServerDoesNotDelayTheLaunchersExit) {
  settings.update_timeout = std::chrono::hours(1);
  start();
  server.on("/latest.json", kSilence);
  auto pending = call("app_update_run");
  wait_for_request();
  launcher.reset();
  EXPECT_THAT(pending.get(), StartsWith(kCheckFailed));
}

TEST(Version, FollowsTheSemanticOrder) {
  const char* ascending[] = {"0.4.5",        "0.4.5+1",       "0.4.10",        "0.10.0",
                             "1.0.0-2",      "1.0.0-alpha",   "1.0.0-alpha.1", "1.0.0-alpha.beta",
                             "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0"};
  for (std::size_t left = 0; left < std::size(ascending); ++left) {
    for (std::size_t right = 0; right < std::size(ascending); ++right) {
      const auto order = online::Version(ascending[left]) <=> online::Version(ascending[right]);
      EXPECT_TRUE(order == (left <=> right)) << ascending[left] << " " << ascending[right];
    }
  }
}

}  // namespace
}  // namespace vexlo::test
