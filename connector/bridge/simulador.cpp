#include "bridge/simulador.hpp"

#include <fmt/format.h>

#include "bridge/log.hpp"
#include "bridge/plateia.hpp"

namespace vexlo::bridge {

Task<> rodar_mock(Feed& feed, Seconds intervalo, int quantos_espectadores, bool quiz) {
  constexpr int kEventosPorContagem = 5;

  co_await feed.transmitir(
      evento("bridge_status", nullptr, {{"mode", "mock"}, {"tiktok_user", "simulação"}}));
  Plateia plateia(quantos_espectadores, quiz, std::random_device{}());
  informar(fmt::format("MODO SIMULADOR — {} espectador(es) falso(s), ~{}s entre eventos",
                       quantos_espectadores, recorder::double_text(intervalo.count())));

  for (std::int64_t total_eventos = 1;; ++total_eventos) {
    co_await sleep_for(plateia.pausa(intervalo));
    if (total_eventos % kEventosPorContagem == 0) {
      feed.anotar_espectadores(plateia.espectadores_agora());
    }
    co_await feed.transmitir(plateia.agir(total_eventos));
  }
}

}  // namespace vexlo::bridge
