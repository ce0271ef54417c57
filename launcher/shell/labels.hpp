#pragma once

#include <string>
#include <vector>

#include "shell/shell.hpp"

namespace vexlo::shell {

inline constexpr auto kMainLabel = "main";

std::string game_label(const std::string& id);

/// The ids of the games that have a window open, in no particular order.
std::vector<std::string> game_window_ids(const Shell& shell);

void close_game_windows(Shell& shell);

}  // namespace vexlo::shell
