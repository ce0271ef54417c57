#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "recorder/faixas.hpp"
#include "recorder/leitura.hpp"
#include "recorder/placar.hpp"
#include "recorder/valores.hpp"

namespace vexlo::recorder {

/// What one pass over a recording gathers, from which the statistics are derived.
struct Contagem {
  struct Perfil {
    std::string nickname;
    std::optional<std::string> avatar;
  };

  bool vazia = true;
  /// The instants of the first and the last packet in file order, whatever their types.
  Numero inicio, fim;
  std::vector<Numero> espectadores;
  std::int64_t comentarios = 0;
  Soma curtidas;
  std::int64_t seguidores = 0;
  std::int64_t compartilhamentos = 0;
  std::int64_t envios = 0;
  std::unordered_set<std::string> comentaristas, interagiram;
  /// Each donor as of the donor's last gift.
  std::unordered_map<std::string, Perfil> perfil;
  /// Coins, except `por_faixa`, which counts sends.
  Placar por_doador, por_presente, por_faixa, por_modo;
};

Contagem contar(const Linhas& eventos, const std::vector<Json>& modos);

}  // namespace vexlo::recorder
