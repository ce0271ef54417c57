#include "bridge/supervisor.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>

namespace vexlo::bridge {
namespace {

constexpr std::array ESTADOS_FINAIS{estado::restrito};
constexpr int ESPERA_RELIGAR = 15;
constexpr int ESPERA_NAO_ENCONTRADO = 30;

}  // namespace

Task<> rodar_ate_desistir(std::string handle, Canais canais, RodarSessao sessao) {
  const auto ultimo = std::make_shared<std::string>();
  canais.anotar = [ultimo, anotar_estado = canais.anotar](std::string_view novo) {
    *ultimo = novo;
    anotar_estado(novo);
  };

  for (;;) {
    co_await sessao(handle, canais);
    if (std::ranges::count(ESTADOS_FINAIS, *ultimo) > 0) co_return;
    if (*ultimo == estado::conectado || *ultimo == estado::religando) {
      canais.anotar(estado::live_offline);
    }

    const int espera =
        *ultimo == estado::usuario_nao_encontrado ? ESPERA_NAO_ENCONTRADO : ESPERA_RELIGAR;
    canais.informar(fmt::format("tentando de novo em {}s...", espera));
    co_await canais.esperar(Seconds(espera));
  }
}

}  // namespace vexlo::bridge
