#include "bridge/execucao.hpp"

#include <stdexcept>

#include "connector/live_client/stepped_loop.hpp"

namespace vexlo::bridge {
namespace {

using test::SteppedLoop;

/// A task that never ends by itself, and tells whether it started and whether it was cancelled.
struct SemFim {
  bool comecou = false;
  bool cancelada = false;

  Tarefa tarefa() {
    return [this]() -> Task<> {
      comecou = true;
      try {
        co_await sleep_for(Seconds::max());
      } catch (...) {
        cancelada = true;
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
  EXPECT_EQ(loop.outcome(principal({}, kTerminaLogo, 0)), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
}  // namespace vexlo::bridge
