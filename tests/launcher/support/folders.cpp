/*
 * Moves whole folders between disk and a map of relative paths to contents, and ties a scratch
 * folder's life to an object.
 */
#include "launcher/support/folders.hpp"

#include <cstdlib>

#include "online/support/files.hpp"

namespace vexlo::test {

Tree read_tree(const fs::path& folder) {
  Tree files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (const auto bytes = online::read_file(entry)) {
      files[entry.path().lexically_relative(folder)] = *bytes;
    }
  }
  return files;
}

void write_tree(const fs::path& folder, const Tree& files) {
  for (const auto& [name, bytes] : files) {
    fs::create_directories((folder / name).parent_path());
    online::write_file(folder / name, bytes);
  }
}

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "vexlo-XXXXXX";
  // mkdtemp fills in the six X's in place, so pattern must be a writable string.
  path_ = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
  fs::remove_all(path_);
}

}  // namespace vexlo::test
