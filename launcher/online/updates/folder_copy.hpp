#pragma once

#include <filesystem>

namespace vexlo::online {

// Both copies never enter a link, delete nothing and throw the first failure they meet.

/// Copies the files that the destination lacks and keeps those it has.
void copy_missing_recursive(const std::filesystem::path& source,
                            const std::filesystem::path& destination);

/// Copies every file, replacing what the destination has under the same name.
void copy_dir_recursive(const std::filesystem::path& source,
                        const std::filesystem::path& destination);

}  // namespace vexlo::online
