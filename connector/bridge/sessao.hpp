#pragma once

#include <string>

#include "bridge/canais.hpp"

namespace vexlo::bridge {

/// One session against `handle`'s live. Returns when the connection has ended normally, on a
/// failure that waiting cannot fix, or after the sixth failed attempt.
Task<> rodar_ao_vivo(std::string handle, Canais canais);

/// Says so when no real live can be joined for want of a sign service.
void avisar_se_falta_assinatura();

}  // namespace vexlo::bridge
