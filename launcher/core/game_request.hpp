#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vexlo::core {

/// The whole reply to a request line: a file of the content folder, 404 or 405.
/// A line that is not UTF-8 gets no reply, which is the empty text.
std::string handle_game_request(std::string_view request_line,
                                const std::filesystem::path& content_dir);

}  // namespace vexlo::core
