/*
 * Places a gift's unit price in a band and an instant in a game mode, with a fixed name when
 * nothing matches.
 */
#include "recorder/faixas.hpp"

#include <algorithm>

namespace vexlo::recorder {

std::string_view _faixa(std::int64_t moedas) {
  for (const Faixa& faixa : FAIXAS) {
    if (moedas >= faixa.minimo && moedas <= faixa.maximo) return faixa.nome;
  }
  return "0";
}

std::string_view _modo_em(std::span<const InicioDeModo> modos, double ts) {
  // Finds the first mode that starts after `ts`; with starts 10 and 20, ts 20 gives the second
  // mode.
  const auto seguinte = std::ranges::upper_bound(modos, ts, {}, &InicioDeModo::ts);
  return seguinte == modos.begin() ? SEM_MODO : std::prev(seguinte)->modo;
}

}  // namespace vexlo::recorder
