#pragma once

#include <string>

#include "online/updates/content_update.hpp"
#include "shell/shell.hpp"

namespace vexlo::core {

/// Opens the game in its own window, in place of the one it may already have.
void game_open(shell::Shell& shell, const online::GameUpdates& content, std::uint16_t feed_port,
               const std::string& id, bool demo);

/// Brings an open game to the front with its settings showing.
void game_config(shell::Shell& shell, const std::string& id, bool advanced);

}  // namespace vexlo::core
