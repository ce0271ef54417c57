#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "online/services.hpp"

namespace vexlo::online {

/// The served game content.
struct GameUpdates {
  std::filesystem::path content_dir;
  std::uint16_t port = 0;          ///< Of the local content server.
  std::atomic<bool> busy = false;  ///< An install is running.
};

/// What an update would bring, under the names that the pages read.
struct UpdateSummary {
  std::string versao;
  std::string atual = "conteúdo local";
  std::string notas;
  bool obrigatoria = false;
  std::uint64_t arquivos = 0;
  std::uint64_t bytes = 0;
};

/// Compares the served content with the server's release; nothing when every file is current.
std::optional<UpdateSummary> conferir_atualizacao(const Services& services,
                                                  const GameUpdates& updates);

/// Stages a complete new tree, verifying each download, and swaps it in.
/// A failure leaves the served content as it was.
void install_update(const Services& services, GameUpdates& updates);

}  // namespace vexlo::online
