#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexlo::bridge {

/// What a failed attempt to join a live means.
struct Diagnostico {
  /// What the streamer is told.
  std::vector<std::string> linhas;
  /// The state in which the session ends, when trying again at once cannot help.
  std::optional<std::string_view> estado_final;
  /// The lines do not say what went wrong, so the error itself belongs in the log.
  bool sem_detalhes = false;
};

/// Classifies an error by its class name and by the words of its text.
Diagnostico classificar_falha(std::string_view handle, std::string_view nome,
                              std::string_view texto);

}  // namespace vexlo::bridge
