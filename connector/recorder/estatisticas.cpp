/*
 * Turns the counts of one recording into the finished statistics. `calcular` has `contar` gather
 * the raw numbers, copies over what needs no more work and lets three helpers fill in viewers,
 * donors and gifts. The donor helper reads `duracao_s` and `interagiram` from the result, so these
 * have to be set before it runs.
 */
#include "recorder/estatisticas.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "recorder/contagem.hpp"

namespace vexlo::recorder {
namespace {

constexpr std::size_t kLinhasDoRanking = 10;

using Ranking = std::span<const Placar::Linha>;

Ranking primeiros(Ranking ranking, std::size_t quantos) {
  // `first` must not be asked for more rows than there are.
  return ranking.first(std::min(quantos, ranking.size()));
}

std::int64_t moedas_de(Ranking ranking) {
  std::int64_t total = 0;
  for (const auto& [nome, moedas] : ranking) total = soma_exata(total, moedas);
  return total;
}

/// The multiplication comes first, so that 7 of 100 is exactly 7.
std::optional<double> _pct(std::int64_t parte, std::int64_t todo) {
  // A share of nothing has no value, so a recording without gifts yields none and not 0 percent.
  if (todo == 0) return std::nullopt;
  return 100 * static_cast<double>(parte) / static_cast<double>(todo);
}

/// Exact between two integers, as long as the difference fits in one.
Numero diferenca(Numero fim, Numero inicio) {
  using Limites = std::numeric_limits<std::int64_t>;
  const auto* a = std::get_if<std::int64_t>(&fim);
  const auto* b = std::get_if<std::int64_t>(&inicio);
  // The bound itself cannot overflow, because `*b` moves it inward from the limit. With `inicio`
  // at -1 and `fim` at the largest integer, the test fails and the result is a floating-point
  // number.
  if (a != nullptr && b != nullptr &&
      (*b > 0 ? *a >= Limites::min() + *b : *a <= Limites::max() + *b)) {
    return *a - *b;
  }
  return real(fim) - real(inicio);
}

void preencher_espectadores(Estatisticas& e, const std::vector<Numero>& amostras) {
  if (amostras.empty()) return;
  Soma soma;
  for (const Numero amostra : amostras) soma.somar(amostra);
  e.espectadores_agora = amostras.back();
  e.espectadores_media = real(soma.total()) / static_cast<double>(amostras.size());
  // Compared as floating-point numbers, but the sample is stored in its own type.
  e.espectadores_pico = *std::ranges::max_element(amostras, {}, real);
}

void preencher_doadores(Estatisticas& e, const Contagem& contagem) {
  const auto ranking = contagem.por_doador.ranking();
  // A session counts as at least one minute.
  const double horas = std::max(real(e.duracao_s) / 3600, 1.0 / 60);
  e.moedas = moedas_de(ranking);
  e.usd = static_cast<double>(e.moedas) * USD_POR_DIAMANTE;
  // Thirty seconds with 100 coins give 6000 per hour, not 12000, because the session is counted as
  // one minute.
  e.moedas_hora = static_cast<double>(e.moedas) / horas;
  e.doadores = std::ssize(ranking);
  e.pct_doou = _pct(e.doadores, e.interagiram);
  e.maior_doador_pct = _pct(moedas_de(primeiros(ranking, 1)), e.moedas);
  // llrint sends ties to the even neighbour: 25 donors have a top tenth of 2.
  e.top10pct_n = std::max(1LL, std::llrint(0.1 * static_cast<double>(e.doadores)));
  // With no donors `top10pct_n` is still 1; `primeiros` cuts that to zero rows and `_pct` gives
  // none.
  e.top10pct_pct = _pct(moedas_de(primeiros(ranking, e.top10pct_n)), e.moedas);

  for (const auto& [id, moedas] : primeiros(ranking, kLinhasDoRanking)) {
    // `at` finds each donor, since `contar_presente` fills `perfil` under the same id as
    // `por_doador`.
    const auto& perfil = contagem.perfil.at(id);
    e.top_doadores.push_back({perfil.nickname, perfil.avatar, id, moedas});
  }
}

void preencher_presentes(Estatisticas& e, const Contagem& contagem) {
  for (const Faixa& faixa : FAIXAS) {
    // Bands keep the order of `FAIXAS`, and those without sends are left out.
    if (const auto envios = contagem.por_faixa.de(faixa.nome)) {
      e.por_faixa.push_back({std::string(faixa.nome), envios});
    }
  }
  const auto presentes = contagem.por_presente.ranking();
  for (const auto& [nome, moedas] : primeiros(presentes, kLinhasDoRanking)) {
    e.top_presentes.push_back({nome, moedas});
  }
  for (const auto& [modo, moedas] : contagem.por_modo.ranking()) {
    e.por_modo.push_back({modo, moedas});
  }
}

}  // namespace

Estatisticas calcular(const Linhas& eventos, const std::vector<Json>& modos) {
  const Contagem contagem = contar(eventos, modos);
  Estatisticas e{
      .vazia = contagem.vazia,
      .inicio = contagem.inicio,
      .fim = contagem.fim,
      .duracao_s = diferenca(contagem.fim, contagem.inicio),
      .comentarios = contagem.comentarios,
      .comentaristas = std::ssize(contagem.comentaristas),
      .curtidas = contagem.curtidas.total(),
      .seguidores = contagem.seguidores,
      .compartilhamentos = contagem.compartilhamentos,
      .envios = contagem.envios,
      .interagiram = std::ssize(contagem.interagiram),
  };
  preencher_espectadores(e, contagem.espectadores);
  preencher_doadores(e, contagem);
  preencher_presentes(e, contagem);
  return e;
}

}  // namespace vexlo::recorder
