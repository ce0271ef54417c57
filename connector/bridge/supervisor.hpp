#pragma once

#include <functional>
#include <string>

#include "bridge/sessao.hpp"

namespace vexlo::bridge {

using RodarSessao = std::function<Task<>(std::string handle, Canais canais)>;

/// Runs one session after another, with a pause between them: the streamer connects before going
/// live, and lives drop and come back. Returns only for a live that cannot be joined at all.
Task<> rodar_ate_desistir(std::string handle, Canais canais, RodarSessao sessao = rodar_ao_vivo);

}  // namespace vexlo::bridge
