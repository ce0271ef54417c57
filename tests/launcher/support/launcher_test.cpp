/*
 * Builds the launcher's surroundings, then starts it and turns its callback answers into futures.
 * The constructor puts the shipped games and the connector script on disk before start creates the
 * application. Both callbacks of a call share one PendingCall, whose end delivers the result.
 */
#include "launcher/support/launcher_test.hpp"

namespace vexlo::test {
namespace {

/// Gives its outcome when the launcher has let go of the call, answered or not.
struct PendingCall {
  ~PendingCall() { promise.set_value(outcome); }

  std::promise<std::string> promise;
  std::string outcome = "unanswered";
};

}  // namespace

void wait_until(const std::function<bool()>& condition) {
  while (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

LauncherTest::LauncherTest()
    : settings{.app_version = "0.4.5",
               .api_base_url = server.url("/api"),
               .update_base_url = server.url("/updates"),
               .release_feed_url = server.url("/latest.json"),
               .invite_host = "grupo.example"} {
  write_tree(shell.resource_folder() / "resources/games", shipped);
  set_connector("exec sleep 600");
}

void LauncherTest::start() {
  launcher.emplace(shell, settings, feed.port()).setup_hook();
}

std::future<std::string> LauncherTest::call(const std::string& command, const Json& arguments,
                                            const std::string& window) {
  const auto pending = std::make_shared<PendingCall>();
  launcher->on_call({window, command, arguments.dump(),
                     [pending](const auto& json) { pending->outcome = json; },
                     [pending](const auto& text) { pending->outcome = refused(text); }});
  // The local pointer keeps the promise alive until here, even if both callbacks are already gone.
  return pending->promise.get_future();
}

void LauncherTest::set_connector(const std::string& script) {
  const auto folder = shell.resource_folder() / "resources/conector";
  write_tree(folder, {{"conector", "#!/bin/sh\n" + script + "\n"}});
  // Sets the mode to 0700, so the owner can execute the script.
  fs::permissions(folder / "conector", fs::perms::owner_all);
}

void LauncherTest::wait_for_request() {
  // take_requests empties the list, so the request that ends this wait is gone for later calls.
  wait_until([this] { return !server.take_requests().empty(); });
}

}  // namespace vexlo::test
