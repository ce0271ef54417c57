/*
 * Replaces the served folder by renaming whole trees within one parent folder. The old tree steps
 * aside, the staged one takes its name, and the old one is deleted last.
 */
#include "online/updates/content_folders.hpp"

#include "shell/command_error.hpp"

namespace vexlo::online {

namespace fs = std::filesystem;

ContentFolders::ContentFolders(const fs::path& content_dir)
    : served(content_dir),
      staging(content_dir.parent_path() / "game-content-next"),
      rollback(content_dir.parent_path() / "game-content-previous") {
  if (!content_dir.has_parent_path()) throw shell::CommandError("Pasta de atualização inválida.");
}

void ContentFolders::swap() const {
  // A leftover rollback tree would make the next rename fail.
  fs::remove_all(rollback);
  fs::rename(served, rollback);
  try {
    fs::rename(staging, served);
  } catch (const fs::filesystem_error& failure) {
    recover();
    throw shell::CommandError("Não foi possível aplicar a atualização: " +
                              shell::failure_text(failure));
  }
  // The new tree is already in place, so a failed cleanup must not report the update as failed.
  std::error_code ignored;
  fs::remove_all(rollback, ignored);
}

void ContentFolders::recover() const {
  std::error_code ignored;
  if (!fs::exists(served, ignored)) fs::rename(rollback, served, ignored);
}

}  // namespace vexlo::online
