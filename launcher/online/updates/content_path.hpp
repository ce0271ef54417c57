#pragma once

#include <string_view>

namespace vexlo::online {

/// Whether a relative path names something inside `jogos_web/` and cannot reach outside it.
/// The manifest and the local content server accept exactly the same paths.
bool is_content_path(std::string_view path);

/// Throws CommandError unless the path is a content path.
void validate_content_path(std::string_view path);

}  // namespace vexlo::online
