/*
 * Keeps the sums in a vector in order of arrival, with a map from each name to its index.
 */
#include "recorder/placar.hpp"

#include <algorithm>

#include "recorder/valores.hpp"

namespace vexlo::recorder {

void Placar::somar(std::string_view nome, std::int64_t valor) {
  const auto [posicao, novo] = posicoes_.try_emplace(std::string(nome), linhas_.size());
  if (novo) linhas_.emplace_back(nome, 0);
  std::int64_t& soma = linhas_[posicao->second].second;
  soma = soma_exata(soma, valor);
}

std::int64_t Placar::de(std::string_view nome) const {
  const auto posicao = posicoes_.find(std::string(nome));
  return posicao == posicoes_.end() ? 0 : linhas_[posicao->second].second;
}

std::vector<Placar::Linha> Placar::ranking() const {
  auto linhas = linhas_;
  // Sorts a copy, because posicoes_ relies on the order of linhas_. Being stable, it ranks a 5, b
  // 9, c 5 as b, a, c.
  std::ranges::stable_sort(linhas, std::greater{}, &Linha::second);
  return linhas;
}

}  // namespace vexlo::recorder
