#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vexlo::bridge {

struct Conferencia {
  std::string rotulo;
  /// Throws when its piece is missing or does not work.
  std::function<void()> conferir;
};

/// The checks of the pieces that only a real live uses. None makes a request.
std::vector<Conferencia> pecas_da_live_real();

/// Runs every check, prints the result, and returns the exit status.
int _testar_importacao(const std::vector<Conferencia>& conferencias = pecas_da_live_real());

}  // namespace vexlo::bridge
