#include "core/game_content.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "online/updates/content_folders.hpp"
#include "online/updates/folder_copy.hpp"

namespace vexlo::core {
namespace {

namespace fs = std::filesystem;

void seed_games(const fs::path& shipped, const fs::path& games) {
  if (fs::exists(shipped)) {
    online::copy_missing_recursive(shipped, games);
  } else if (!fs::exists(games / "flappy/index.html")) {
    online::copy_dir_recursive("web/jogos_web", games);
  }
}

/// The port is part of the games' origin, and so of where their settings are stored. Every port
/// once used is remembered, oldest first, so that a start that found the usual one taken does not
/// make the later ones forget it.
std::unique_ptr<GameServer> serve_on_known_port(const fs::path& content_dir,
                                                const fs::path& ports_file) {
  std::ifstream remembered(ports_file);
  const std::vector<std::uint16_t> ports(std::istream_iterator<std::uint16_t>(remembered), {});
  auto server = std::make_unique<GameServer>(content_dir, ports);
  if (std::ranges::count(ports, server->port()) == 0) {
    std::ofstream updated(ports_file);
    for (const auto port : ports) updated << port << '\n';
    updated << server->port() << '\n';
  }
  return server;
}

}  // namespace

std::unique_ptr<GameServer> start_game_server(const shell::Shell& shell,
                                              online::GameUpdates& updates) {
  updates.content_dir = shell.data_folder() / "game-content";
  online::ContentFolders(updates.content_dir).recover();
  seed_games(shell.resource_folder() / "resources/games", updates.content_dir / "jogos_web");

  auto server = serve_on_known_port(updates.content_dir, shell.data_folder() / "game-ports.txt");
  updates.port = server->port();
  return server;
}

}  // namespace vexlo::core
