#pragma once

#include <string>
#include <vector>

#include "recorder/estatisticas.hpp"

namespace vexlo::recorder {

inline Json pacote(const std::string& tipo, const char* id, Json dados = nullptr, Json ts = 0) {
  const Json user = id != nullptr ? Json{{"id", id}} : Json();
  return {{"type", tipo}, {"ts", std::move(ts)}, {"user", user}, {"data", std::move(dados)}};
}

inline Json presente(const char* id, const std::string& nome, int coins, int count = 1,
                     double ts = 0) {
  return pacote("gift", id, {{"name", nome}, {"coins", coins}, {"total_coins", coins * count}}, ts);
}

inline Estatisticas calcular_de(const std::vector<Json>& linhas,
                                const std::vector<Json>& modos = {}) {
  return calcular(
      [&](const auto& visitar) {
        for (const Json& linha : linhas) visitar(linha);
      },
      modos);
}

}  // namespace vexlo::recorder
