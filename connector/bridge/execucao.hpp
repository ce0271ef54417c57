#pragma once

#include "bridge/opcoes.hpp"

namespace vexlo::bridge {

/// One run of the connector: opens the recording, serves the feed beside the mode's work until the
/// time limit or an interrupt, and closes the recording. An error is thrown after that clean-up.
void executar(const Opcoes& opcoes);

}  // namespace vexlo::bridge
