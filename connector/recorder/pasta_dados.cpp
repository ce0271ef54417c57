/*
 * Finds the data folder and lists the recordings of a folder by the time of their last change.
 */
#include "recorder/pasta_dados.hpp"

#include <algorithm>
#include <cstdlib>

#include <boost/dll/runtime_symbol_info.hpp>

namespace vexlo::recorder {

namespace fs = std::filesystem;

fs::path pasta_dados() {
  const char* escolhida = std::getenv("QUORRINPLAY_DADOS");
  if (escolhida != nullptr && *escolhida != '\0') return escolhida;

  const fs::path programa = boost::dll::program_location().native();
  // A program at /x/bin/app gives /x/dados, whatever the working directory is.
  return programa.parent_path().parent_path() / "dados";
}

std::vector<std::string> gravacoes_em(const fs::path& pasta) {
  std::vector<std::pair<fs::file_time_type, std::string>> datadas;
  std::error_code pasta_ausente;
  // Given an error code, the iterator of a missing folder equals the end, so the loop does not
  // run.
  for (const auto& entrada : fs::directory_iterator(pasta, pasta_ausente)) {
    std::error_code sumiu;
    if (entrada.path().extension() != ".jsonl" || !entrada.is_regular_file(sumiu)) continue;
    datadas.emplace_back(entrada.last_write_time(), entrada.path().string());
  }
  // Pairs compare by time and then by path, so equal times still give a fixed order.
  std::ranges::sort(datadas);

  std::vector<std::string> caminhos;
  caminhos.reserve(datadas.size());
  for (auto& [data, caminho] : datadas) caminhos.push_back(std::move(caminho));
  return caminhos;
}

}  // namespace vexlo::recorder
