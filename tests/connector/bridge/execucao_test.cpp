/*
 * Checks how principal runs a feed beside its work under a time limit, and how concluir finishes a
 * run whose clean-up may fail. SteppedLoop drives the tasks and gives the outcome as text: empty
 * for success, otherwise the error's type and message. The tasks are chosen to end at once, to
 * throw, or to last until they are cancelled.
 */
#include "bridge/execucao.hpp"

#include <functional>
#include <stdexcept>
#include <string>

#include "connector/live_client/stepped_loop.hpp"

namespace vexlo::bridge {
namespace {

using test::SteppedLoop;

/// A task that never ends by itself, and tells whether it started and whether it was cancelled.
struct SemFim {
  bool comecou = false;
  bool cancelada = false;

  // The closure keeps a pointer to this object, which must therefore outlive the loop that runs
  // the task. The tests declare it before the loop for that reason.
  Tarefa tarefa() {
    return [this]() -> Task<> {
      comecou = true;
      try {
        co_await sleep_for(Seconds::max());
      } catch (...) {
        cancelada = true;
        // Rethrown, so that the task still ends as cancelled and not as if it had finished
        // normally.
        throw;
      }
    };
  }
};

const Tarefa kTerminaLogo = []() -> Task<> { co_return; };

TEST(Execucao, TheLimitAlsoEndsTheFeedThatOutlivesItsWork) {
  SemFim servidor;
  SteppedLoop loop;
  testing::internal::CaptureStdout();
  // The limit is in minutes, so 0.005 is 0.3 seconds. The work ends at once, yet the feed goes on
  // until the limit cancels it.
  EXPECT_EQ(loop.outcome(principal(servidor.tarefa(), kTerminaLogo, 0.005)), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[conector] 0.005 min encerrados.\n");
  EXPECT_TRUE(servidor.cancelada);
}

TEST(Execucao, TheLimitCancelsTheWork) {
  SemFim servidor, trabalho;
  SteppedLoop loop;
  testing::internal::CaptureStdout();
  EXPECT_EQ(loop.outcome(principal(servidor.tarefa(), trabalho.tarefa(), 0.001)), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[conector] 0.001 min encerrados.\n");
  EXPECT_TRUE(trabalho.cancelada);
}

TEST(Execucao, AFeedThatCannotListenEndsTheRunBeforeTheWorkStarts) {
  SemFim trabalho;
  const Tarefa sem_porta = []() -> Task<> { throw std::runtime_error("porta ocupada"); };
  SteppedLoop loop;
  EXPECT_EQ(loop.outcome(principal(sem_porta, trabalho.tarefa(), 0)),
            "runtime_error: porta ocupada");
  EXPECT_FALSE(trabalho.comecou);
}

TEST(Execucao, ASpyRunEndsWithItsWork) {
  SteppedLoop loop;
  testing::internal::CaptureStdout();
  // An empty feed is allowed. With a limit of 0 the run ends with its work and prints no closing
  // line.
  EXPECT_EQ(loop.outcome(principal({}, kTerminaLogo, 0)), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

/// A clean-up step that fails with `mensagem`, and counts its calls.
struct Falha {
  const char* mensagem;
  int vezes = 0;

  std::function<void()> passo() {
    return [this] {
      ++vezes;
      throw std::runtime_error(mensagem);
    };
  }
};

std::string erro_de(const std::function<void()>& chamada) {
  try {
    chamada();
  } catch (const std::exception& erro) {
    return erro.what();
  }
  return "";
}

TEST(Execucao, TheCleanUpNeitherStopsHalfwayNorHidesTheErrorThatEndedTheRun) {
  Falha fechar{"disco cheio"}, resumir{"gravação ilegível"};
  const auto da_live = std::make_exception_ptr(std::runtime_error("a live caiu"));

  testing::internal::CaptureStderr();
  // Both steps fail and both failures are printed, but the error that came in is the one thrown.
  EXPECT_EQ(erro_de([&] { concluir(da_live, fechar.passo(), resumir.passo()); }), "a live caiu");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "conector: erro: disco cheio\nconector: erro: gravação ilegível\n");

  // Without an error of its own, the run ends with the first one of its clean-up.
  testing::internal::CaptureStderr();
  // The first failure is now thrown instead of printed, so only the second reaches stderr.
  EXPECT_EQ(erro_de([&] { concluir(nullptr, fechar.passo(), resumir.passo()); }), "disco cheio");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "conector: erro: gravação ilegível\n");
  // One call from each of the two runs: a failing first step did not keep the second from running.
  EXPECT_EQ(fechar.vezes, 2);
  EXPECT_EQ(resumir.vezes, 2);

  bool fechou = false;
  // The second step may be an empty function.
  EXPECT_EQ(erro_de([&] { concluir(nullptr, [&] { fechou = true; }, {}); }), "");
  EXPECT_TRUE(fechou);
}

}  // namespace
}  // namespace vexlo::bridge
