#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "bridge/log.hpp"
#include "bridge/pacote.hpp"

namespace vexlo::bridge {

/// The state of the connection to the live, as the recording names it.
namespace estado {
inline constexpr std::string_view conectando = "conectando";
inline constexpr std::string_view conectado = "conectado";
inline constexpr std::string_view religando = "religando";
inline constexpr std::string_view live_offline = "live_offline";
inline constexpr std::string_view usuario_nao_encontrado = "usuario_nao_encontrado";
inline constexpr std::string_view restrito = "restrito";
inline constexpr std::string_view erro = "erro";
}  // namespace estado

/// All that a live session touches besides TikTok: where it reports, and how it waits.
struct Canais {
  Emitir emitir;
  std::function<void(std::string_view estado)> anotar;
  std::function<void(std::int64_t total)> anotar_espectadores;
  std::function<void(const std::string& linha)> informar = bridge::informar;
  std::function<Task<>(Seconds)> esperar = sleep_for;
};

}  // namespace vexlo::bridge
