#pragma once

#include <exception>
#include <functional>

#include "bridge/opcoes.hpp"
#include "net/task.hpp"

namespace vexlo::bridge {

using Tarefa = std::function<Task<>()>;

/// What the event loop runs: the feed server, unless `servidor` is empty as in a spy run, and
/// 0.3 s later the mode's work `rodar`, both ended by the limit of `minutos` (none at 0 or below).
/// When the work returns by itself the feed goes on serving, until the limit all the same.
Task<> principal(Tarefa servidor, Tarefa rodar, double minutos);

/// The end of a run, however it ended: `fechar` the recording, then `resumir` it (a spy run's
/// summary; empty otherwise), then throw `erro`, the error that ended the run, if any. A step that
/// fails skips nothing: without `erro` its error is thrown in its place, and any later one is
/// written to standard error.
void concluir(std::exception_ptr erro, const std::function<void()>& fechar,
              const std::function<void()>& resumir);

/// One run of the connector: opens the recording, serves the feed beside the mode's work until the
/// time limit or an interrupt, and closes the recording. An error is thrown after that clean-up.
void executar(const Opcoes& opcoes);

}  // namespace vexlo::bridge
