#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "recorder/estatisticas.hpp"

namespace vexlo::recorder {

/// The text report of the recording at `caminho`, from its statistics, without a final line end.
/// A recording in a folder named "espiao" does not list its donors.
std::string relatorio(std::string_view caminho, const Estatisticas& estatisticas);

/// Reads the recordings and joins their reports with an empty line. All or nothing: throws when
/// one of them cannot be read.
std::string resumir(const std::vector<std::string>& caminhos);

}  // namespace vexlo::recorder
