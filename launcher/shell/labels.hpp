#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/shell.hpp"

namespace vexlo::shell {

inline constexpr auto kMainLabel = "main";

std::string game_label(const std::string& id);

/// The game whose window has the label, or nothing for a window of another kind.
std::optional<std::string> game_id(const std::string& label);

/// The ids of the games that have a window open, in no particular order.
std::vector<std::string> game_window_ids(const Shell& shell);

void close_game_windows(Shell& shell);

}  // namespace vexlo::shell
