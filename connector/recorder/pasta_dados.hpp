#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vexlo::recorder {

/// The folder of the recordings: QUORRINPLAY_DADOS, or "dados" beside the program's own folder.
std::filesystem::path pasta_dados();

/// The recordings in a folder (its files named *.jsonl), oldest first; none when it is missing.
std::vector<std::string> gravacoes_em(const std::filesystem::path& pasta);

}  // namespace vexlo::recorder
