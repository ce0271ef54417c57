#pragma once

#include <string>

#include "bridge/canais.hpp"

namespace vexlo::live {
class EventEmitter;
}

namespace vexlo::bridge {

/// Registers the handlers that turn the events of `handle`'s live into packets, lines and states.
void registrar_tratadores(live::EventEmitter& cliente, const std::string& handle,
                          const Canais& canais);

}  // namespace vexlo::bridge
