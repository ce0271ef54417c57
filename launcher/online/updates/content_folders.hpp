#pragma once

#include <filesystem>

namespace vexlo::online {

/// The served content and its two siblings, through which an install replaces it as a whole.
struct ContentFolders {
  explicit ContentFolders(const std::filesystem::path& content_dir);

  /// Puts the staged tree in the served one's place, or leaves the served one as it was.
  void swap() const;

  /// Brings the former tree back if the launcher ended between the two renames of a swap.
  void recover() const;

  std::filesystem::path served;
  std::filesystem::path staging;
  std::filesystem::path rollback;
};

}  // namespace vexlo::online
