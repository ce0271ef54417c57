#pragma once

#include <memory>

#include "core/game_server.hpp"
#include "online/updates/content_update.hpp"
#include "shell/shell.hpp"

namespace vexlo::core {

/// Completes the content folder from the shipped games, starts serving it, and records the folder
/// and the port in `updates`.
std::unique_ptr<GameServer> start_game_server(const shell::Shell& shell,
                                              online::GameUpdates& updates);

}  // namespace vexlo::core
