#include "online/app_update/app_update.hpp"

#include <nlohmann/json.hpp>

#include "online/app_update/minisign.hpp"
#include "online/app_update/release_feed.hpp"
#include "online/support/files.hpp"
#include "online/support/http.hpp"
#include "online/support/json.hpp"
#include "shell/child_process.hpp"
#include "shell/command_error.hpp"
#include "shell/labels.hpp"

namespace vexlo::online {
namespace {

namespace fs = std::filesystem;
using shell::CommandError;

constexpr auto kInstallerName = "vexlo-setup";
constexpr auto kPassiveMode = "--passive";

void report(const Services& services, const Json& event) {
  services.shell.emit_event("vexlo-app-update", event.dump());
}

std::optional<Release> check(const Services& services) try {
  return newer_release(services);
} catch (const std::exception& failure) {
  throw CommandError("Não foi possível consultar as atualizações: " + shell::failure_text(failure));
}

/// Held in memory, so that nothing unverified ever lies on the disk.
std::string download(const Services& services, const Release& release) {
  HttpClient client(services.shutdown);
  auto response =
      client.send({.url = release.url,
                   .timeout = services.settings.update_timeout,
                   .headers = {"Accept: application/octet-stream",
                               "User-Agent: vexlo-updater/" + services.settings.app_version},
                   .tolerate_bad_length = true});
  if (!response.ok()) {
    throw CommandError("Download request failed with status: " + status_text(response.status()));
  }
  const auto length = response.declared_length();
  const Json total = length ? Json(*length) : Json();
  std::string installer;
  for (auto piece = response.read_some(); !piece.empty(); piece = response.read_some()) {
    installer += piece;
    report(services, {{"stage", "download"}, {"downloaded", installer.size()}, {"total", total}});
  }
  return installer;
}

/// Not in the shared temporary folder, where another user could swap it after the check.
fs::path save_installer(const shell::Shell& shell, const std::string& installer) {
  auto file = (shell.data_folder() / kInstallerName) += shell::kProgramSuffix;
  fs::remove(file);
  write_file(file, installer);
  fs::permissions(file, fs::perms::owner_all);
  return file;
}

}  // namespace

AppUpdater::Outcome AppUpdater::app_update_run() {
  const MinisignKey key(services_.settings.release_pubkey);
  const auto release = check(services_);
  if (!release) return Outcome::kCurrent;

  report(services_, {{"stage", "found"}, {"version", release->version.text()}});
  try {
    const auto installer = download(services_, *release);
    report(services_, {{"stage", "install"}});
    key.verify(installer, release->signature);
    hand_over(installer);
  } catch (const std::exception& failure) {
    throw CommandError("Não foi possível instalar a atualização: " + shell::failure_text(failure));
  }
  return Outcome::kHandedOver;
}

void AppUpdater::hand_over(const std::string& installer) {
  // Runs may overlap; the first to get here wins.
  const std::scoped_lock lock(mutex_);
  if (handed_over_) return;
  const auto file = save_installer(services_.shell, installer);
  // A connector left running would hold its own file, and the port that the new launcher needs.
  services_.live.stop_connector();
  services_.shell.start_detached(file, {kPassiveMode});
  handed_over_ = true;
  services_.shell.close_window(shell::kMainLabel);
}

}  // namespace vexlo::online
