#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "recorder/leitura.hpp"
#include "recorder/valores.hpp"

namespace vexlo::recorder {

/// The estimated US dollars that one coin earns the streamer.
inline constexpr double USD_POR_DIAMANTE = 0.005;

/// The numbers of one recorded session. Nothing here is rounded.
struct Estatisticas {
  struct EnviosDaFaixa {
    std::string faixa;
    std::int64_t envios;
  };
  struct Presente {
    std::string nome;
    std::int64_t moedas;
  };
  struct Doador {
    std::string nickname;
    std::optional<std::string> avatar;
    std::string id;
    std::int64_t moedas;
  };
  struct Modo {
    std::string modo;
    std::int64_t moedas;
  };

  bool vazia = true;
  Numero inicio, fim, duracao_s;
  std::optional<Numero> espectadores_agora;
  std::optional<double> espectadores_media;
  std::optional<Numero> espectadores_pico;
  std::int64_t comentarios = 0;
  std::int64_t comentaristas = 0;
  Numero curtidas;
  std::int64_t seguidores = 0;
  std::int64_t compartilhamentos = 0;
  std::int64_t envios = 0;
  std::int64_t moedas = 0;
  double usd = 0;
  double moedas_hora = 0;
  std::int64_t doadores = 0;
  std::int64_t interagiram = 0;
  std::optional<double> pct_doou;
  std::optional<double> maior_doador_pct;
  std::int64_t top10pct_n = 1;
  std::optional<double> top10pct_pct;
  std::vector<EnviosDaFaixa> por_faixa;
  std::vector<Presente> top_presentes;
  std::vector<Doador> top_doadores;
  std::vector<Modo> por_modo;
};

/// The statistics of a recording's lines. `modos` is the game-mode timeline, records of "ts" and
/// "modo" in any order, by which the coins are split. Throws on a value of the wrong kind.
Estatisticas calcular(const Linhas& eventos, const std::vector<Json>& modos = {});

}  // namespace vexlo::recorder
