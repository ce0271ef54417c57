#include "online/updates/folder_copy.hpp"

namespace vexlo::online {
namespace {

namespace fs = std::filesystem;

enum class Existing { kKeep, kReplace };

/// A file cut short by a crash would be kept by every later start, so it gets its name only when
/// it is whole. No content path contains "~".
void copy_whole_file(const fs::path& source, const fs::path& target) {
  const auto partial = fs::path(target) += "~";
  try {
    fs::copy_file(source, partial, fs::copy_options::overwrite_existing);
    fs::rename(partial, target);
  } catch (const fs::filesystem_error&) {
    std::error_code ignored;
    fs::remove(partial, ignored);
    throw;
  }
}

void copy_tree(const fs::path& source, const fs::path& destination, Existing existing) {
  fs::create_directories(destination);
  for (const auto& entry : fs::directory_iterator(source)) {
    const auto target = destination / entry.path().filename();
    std::error_code unreadable;
    if (fs::is_directory(entry.symlink_status())) {
      copy_tree(entry.path(), target, existing);
    } else if (existing == Existing::kReplace || !fs::exists(target, unreadable)) {
      copy_whole_file(entry.path(), target);
    }
  }
}

}  // namespace

void copy_missing_recursive(const fs::path& source, const fs::path& destination) {
  copy_tree(source, destination, Existing::kKeep);
}

void copy_dir_recursive(const fs::path& source, const fs::path& destination) {
  copy_tree(source, destination, Existing::kReplace);
}

}  // namespace vexlo::online
