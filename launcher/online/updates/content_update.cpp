/*
 * Checks for and installs new game content. Both operations fetch the manifest and compare it with
 * the served folder; the check only reports the sums, while the install goes on to change files.
 * It copies the served tree to the staging folder, downloads the changed files over that copy,
 * verifies each one and finally swaps the folders. The busy flag in `GameUpdates` is held for the
 * whole install, and each finished file is announced to the pages as an event.
 */
#include "online/updates/content_update.hpp"

#include <fmt/core.h>

#include "online/support/files.hpp"
#include "online/support/http.hpp"
#include "online/updates/changes.hpp"
#include "online/updates/content_folders.hpp"
#include "online/updates/folder_copy.hpp"
#include "shell/command_error.hpp"
#include "shell/labels.hpp"

namespace vexlo::online {
namespace {

namespace fs = std::filesystem;
using shell::CommandError;

struct UpdateProgress {
  std::uint64_t baixado = 0;
  std::uint64_t total = 0;

  std::string json() const { return fmt::format(R"({{"baixado":{},"total":{}}})", baixado, total); }
};

/// Admits one install at a time.
class BusyGuard {
 public:
  explicit BusyGuard(std::atomic<bool>& busy) : busy_(busy) {
    // The exchange tests and sets the flag in one step, so two threads cannot both get in. When
    // this throws, the destructor does not run, and the flag of the install in progress stays set.
    if (busy_.exchange(true)) throw CommandError("Uma atualização já está em andamento.");
  }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;
  ~BusyGuard() { busy_ = false; }

 private:
  std::atomic<bool>& busy_;
};

void refuse_while_on_air(const Services& services) {
  if (!shell::game_window_ids(services.shell).empty()) {
    throw CommandError("Feche o jogo antes de atualizar. A live não será interrompida.");
  }
  if (services.live.connector_running()) {
    throw CommandError("Encerre a conexão da live antes de atualizar.");
  }
}

HttpResponse request_file(HttpClient& client, const Settings& settings, const Entry& entry) try {
  // The path needs no escaping here: `parse_manifest` has admitted only letters, digits, ".", "_",
  // "-" and slashes.
  return client.send({.url = settings.update_base_url + "/files/" + entry.path,
                      .timeout = settings.update_timeout});
} catch (const HttpError&) {
  throw CommandError(fmt::format("Falha ao baixar {}.", entry.path));
}

/// Whether the body had exactly `size` bytes. A longer one is not read further.
bool save_body(HttpResponse& response, const fs::path& target, std::uint64_t size) {
  FileWriter file(target);
  for (auto piece = response.read_some(); !piece.empty(); piece = response.read_some()) {
    // `size` counts the bytes still expected. With 10 expected, pieces of 6 and 4 leave 0 and
    // succeed; after 6, a piece of 5 exceeds the remaining 4 and is refused before it is written.
    // Testing first also keeps the unsigned subtraction from wrapping.
    if (piece.size() > size) return false;
    file.write(piece);
    size -= piece.size();
  }
  return size == 0;
}

void stage_file(HttpResponse response, const Entry& entry, const fs::path& staging) {
  if (!response.ok()) {
    throw CommandError(
        fmt::format("Falha ao baixar {} (HTTP {}).", entry.path, status_text(response.status())));
  }
  if (response.declared_length() > entry.size) throw CommandError("Arquivo maior que o manifesto.");

  const auto target = staging / entry.path;
  fs::create_directories(target.parent_path());
  // The writer is destroyed when `save_body` returns, before the digest is read back from the
  // file.
  if (!save_body(response, target, entry.size) || !has_digest_of(target, entry)) {
    throw CommandError(fmt::format("Falha na conferência de {}.", entry.path));
  }
}

void apply_update(const Services& services, const std::vector<Entry>& changed,
                  const ContentFolders& folders) {
  HttpClient client(services.shutdown);
  UpdateProgress progress{.total = total_size(changed)};
  for (const auto& entry : changed) {
    stage_file(request_file(client, services.settings, entry), entry, folders.staging);
    // Progress moves per verified file, not per received piece, and reaches `total` just before
    // the swap.
    progress.baixado += entry.size;
    services.shell.emit_event("atualizacao-progresso", progress.json());
  }
  folders.swap();
}

}  // namespace

std::optional<UpdateSummary> conferir_atualizacao(const Services& services,
                                                  const GameUpdates& updates) {
  const auto manifest = fetch_manifest(services);
  const auto changed = changed_entries(manifest, updates.content_dir);
  if (changed.empty()) return std::nullopt;
  return UpdateSummary{.versao = manifest.revision,
                       .notas = manifest.notes.value_or(""),
                       .arquivos = changed.size(),
                       .bytes = total_size(changed)};
}

void install_update(const Services& services, GameUpdates& updates) {
  // Taken before all other work, since two installs would share the same staging folder.
  const BusyGuard guard(updates.busy);
  refuse_while_on_air(services);
  const auto changed = changed_entries(fetch_manifest(services), updates.content_dir);
  if (changed.empty()) return;

  const ContentFolders folders(updates.content_dir);
  // The copy below deletes nothing, so files left by an interrupted install would otherwise end up
  // in the new tree.
  fs::remove_all(folders.staging);
  // Only changed files are downloaded; the unchanged ones must come from this copy, because the
  // swap replaces the whole folder.
  copy_dir_recursive(folders.served, folders.staging);
  try {
    apply_update(services, changed, folders);
  } catch (...) {
    // The cleanup reports errors through a code, so that the original failure is the one that
    // reaches the caller.
    std::error_code ignored;
    fs::remove_all(folders.staging, ignored);
    throw;
  }
}

}  // namespace vexlo::online
