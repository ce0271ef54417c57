#include <gmock/gmock.h>

#include "launcher/support/folders.hpp"
#include "online/updates/folder_copy.hpp"
#include "shell/command_error.hpp"

namespace vexlo::test {
namespace {

using namespace testing;

using Copy = void (*)(const fs::path&, const fs::path&);

class FolderCopy : public Test {
 protected:
  /// The failure's text, or "copied".
  static std::string outcome(Copy copy, const fs::path& source, const fs::path& destination) try {
    copy(source, destination);
    return "copied";
  } catch (const std::exception& failure) {
    return shell::failure_text(failure);
  }

  /// Every name under the folder, links and folders included, without following links.
  static std::vector<std::string> names(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      found.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(found);
    return found;
  }

  TempFolder folder;
  const fs::path source = folder / "source";
  const fs::path destination = folder / "destination";
};

TEST_F(FolderCopy, FailsAtAKindItCannotReplaceAndLeavesNoPartialFile) {
  write_tree(source, {{"page", "file"}});
  write_tree(destination, {{"page/inside", "kept"}});
  EXPECT_EQ(outcome(online::copy_missing_recursive, source, destination), "copied");
  EXPECT_EQ(outcome(online::copy_dir_recursive, source, destination),
            "Is a directory (os error 21)");
  EXPECT_THAT(names(destination), ElementsAre("page", "page/inside"));

  fs::remove_all(folder / "source");
  write_tree(source, {{"scripts/a.js", "file"}});
  write_tree(destination, {{"scripts", "a file"}});
  for (const Copy copy : {online::copy_missing_recursive, online::copy_dir_recursive}) {
    EXPECT_THAT(outcome(copy, source, destination), EndsWith("(os error 20)"));
  }
}

TEST_F(FolderCopy, CreatesTheDestinationEvenWithoutASource) {
  for (const Copy copy : {online::copy_missing_recursive, online::copy_dir_recursive}) {
    fs::remove_all(destination);
    EXPECT_EQ(outcome(copy, source, destination), "No such file or directory (os error 2)");
    EXPECT_TRUE(fs::is_empty(destination));
  }
  fs::create_directories(source);
  EXPECT_EQ(outcome(online::copy_missing_recursive, source, destination), "copied");
}

TEST_F(FolderCopy, NeverEntersALink) {
  write_tree(source, {{"a.js", "file"}});
  write_tree(folder / "elsewhere", {{"secret", "outside"}});
  fs::create_directory_symlink(folder / "elsewhere", source / "b-elsewhere");
  fs::create_directory_symlink(source, source / "c-loop");
  fs::create_symlink(source / "a.js", source / "d-link.js");

  outcome(online::copy_missing_recursive, source, destination);
  for (const auto& name : names(destination)) {
    EXPECT_THAT(name, Not(AnyOf(HasSubstr("secret"), HasSubstr("c-loop/"))));
  }
  fs::remove(source / "b-elsewhere");
  fs::remove(source / "c-loop");
  EXPECT_EQ(outcome(online::copy_dir_recursive, source, destination), "copied");
  EXPECT_EQ(read_tree(destination).at("d-link.js"), "file");
  EXPECT_FALSE(fs::is_symlink(destination / "d-link.js"));
}

}  // namespace
}  // namespace vexlo::test
