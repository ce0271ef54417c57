/*
 * Declares snapshots of folders held in memory and a temporary folder that is removed with its
 * object.
 */
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace vexlo::test {

namespace fs = std::filesystem;

/// Files by relative path, with their content.
using Tree = std::map<std::string, std::string>;

Tree read_tree(const fs::path& folder);
void write_tree(const fs::path& folder, const Tree& files);

class TempFolder {
 public:
  TempFolder();
  // A copy would remove the folder while the other still uses it.
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  fs::path operator/(const fs::path& name) const { return path_ / name; }

 private:
  fs::path path_;
};

}  // namespace vexlo::test
