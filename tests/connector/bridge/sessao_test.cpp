#include "bridge/sessao.hpp"

#include "bridge/autoteste.hpp"
#include "bridge/falha.hpp"
#include "bridge/supervisor.hpp"
#include "connector/live_client/stepped_loop.hpp"
#include "connector/support/stand_in.hpp"

namespace vexlo::bridge {
namespace {

using namespace test;
using test::Json;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::StartsWith;

constexpr const char* kAssinatura = "/webcast/fetch";

/// Sessions against the stand-in, on a clock that waits for nothing.
class Sessao : public ::testing::Test {
 protected:
  Canais canais() {
    return {.emitir = [](recorder::Json) -> Task<> { co_return; },
            .anotar = [this](std::string_view estado) { passos.emplace_back(estado); },
            .informar = [this](const std::string& linha) { linhas.push_back(linha); },
            .esperar = [this](Seconds espera) { return esperar(espera); }};
  }

  Task<> esperar(Seconds espera) {
    passos.push_back(std::to_string(static_cast<int>(espera.count())) + "s");
    if (--esperas_restantes == 0) throw_cancellation();
    co_return;
  }

  /// Supervises a live up to that many waits.
  void supervisionar(const std::string& handle, int esperas) {
    esperas_restantes = esperas;
    passos.clear();
    linhas.clear();
    EXPECT_EQ(loop.outcome(rodar_ate_desistir(handle, canais())), "cancelled");
  }

  StandIn tiktok;
  SteppedLoop loop;
  /// The states and the waits, in their order.
  std::vector<std::string> passos;
  std::vector<std::string> linhas;
  int esperas_restantes = -1;
};

TEST_F(Sessao, BacksOffSixTimesAndThenStartsAfresh) {
  tiktok.answer(kAssinatura, {{"drop", true}, {"repeat", true}});
  supervisionar(kStreamer, 7);

  EXPECT_THAT(passos, ElementsAreArray({"conectando", "5s", "conectando", "10s", "conectando",
                                        "20s", "conectando", "40s", "conectando", "60s",
                                        "conectando", "erro", "15s", "conectando", "5s"}));
  EXPECT_THAT(std::vector(linhas.begin(), linhas.begin() + 3),
              ElementsAre("problema de rede ao conectar.", "tentando novamente em 5s...",
                          "conectando a @streamer (tentativa 2/6)..."));
  EXPECT_THAT(std::vector(linhas.end() - 7, linhas.end()),
              ElementsAre("conectando a @streamer (tentativa 6/6)...",
                          "problema de rede ao conectar.", "desisti após 6 tentativas.",
                          "pare e tente de novo em alguns minutos.", "tentando de novo em 15s...",
                          "problema de rede ao conectar.", "tentando novamente em 5s..."));
}

TEST_F(Sessao, WaitsLongerForAUserThatDoesNotExistThanForALiveOffTheAir) {
  supervisionar("ninguem", 2);
  EXPECT_THAT(passos, ElementsAre("conectando", "usuario_nao_encontrado", "30s", "conectando",
                                  "usuario_nao_encontrado", "30s"));

  tiktok.call("set", Json{{"live", false}});
  supervisionar(kStreamer, 2);
  EXPECT_THAT(passos, ElementsAre("conectando", "live_offline", "15s", "conectando", "live_offline",
                                  "15s"));
}

TEST_F(Sessao, ALiveThatEndsIsNotedAsDroppedAndThenAsOffline) {
  const Json fim = tiktok.call("messages.control", "STREAM_ENDED");
  tiktok.call("set", Json{{"startData", {{"messages", Json::array({fim})}}}});
  supervisionar(kStreamer, 1);

  EXPECT_THAT(passos, ElementsAre("conectando", "conectado", "religando", "live_offline", "15s"));
  EXPECT_THAT(
      linhas,
      ElementsAre("ligado na live de @streamer", "a live caiu — tentando religar sozinho...",
                  "conexão com @streamer encerrada normalmente.", "tentando de novo em 15s..."));
}

TEST_F(Sessao, CancellationIsNeverTakenForAFailure) {
  for (const char* parada :
       {"/@streamer/live", "/webcast/room/check_alive/", kAssinatura, "/push"}) {
    passos.clear();
    tiktok.answer(parada, {{"hang", true}});
    const std::size_t antes = tiktok.call("requestsTo", parada).size();
    const TaskHandle sessao = loop.spawn(rodar_ao_vivo(kStreamer, canais()));
    loop.until([&] { return tiktok.call("requestsTo", parada).size() > antes; });
    sessao.cancel();

    EXPECT_EQ(loop.outcome(sessao), "cancelled") << parada;
    EXPECT_THAT(passos, ElementsAre("conectando")) << parada;
  }
  EXPECT_THAT(linhas, ElementsAre());
}

TEST_F(Sessao, AnErrorOfTheRecordingDoesNotDropTheLive) {
  Canais disco_cheio = canais();
  disco_cheio.emitir = [](recorder::Json) -> Task<> { throw std::runtime_error("disco cheio"); };
  const TaskHandle sessao = loop.spawn(rodar_ao_vivo(kStreamer, disco_cheio));
  loop.until([&] { return passos.size() == 2; });
  tiktok.call("push.close", 1000);

  EXPECT_EQ(loop.outcome(sessao), "");
  EXPECT_THAT(passos, ElementsAre("conectando", "conectado", "religando"));
}

TEST(Supervisor, GivesUpOnlyOnARestrictedLive) {
  std::vector<std::string> linhas;
  const Canais canais{.anotar = [](std::string_view) {},
                      .informar = [&](const std::string& linha) { linhas.push_back(linha); }};
  run(rodar_ate_desistir("ana", canais, [](std::string, Canais da_sessao) -> Task<> {
    da_sessao.anotar(estado::restrito);
    co_return;
  }));
  EXPECT_THAT(linhas, ElementsAre());
}

TEST(Falha, TheFirstMatchingRuleDecides) {
  struct Caso {
    const char* nome;
    const char* texto;
    const char* linha;
    const char* estado;
  };
  const Caso casos[] = {
      {"UserNotFoundError", "offline", "não achei @ana no TikTok", "usuario_nao_encontrado"},
      {"UserOfflineError", "", "@ana não está ao vivo agora.", "live_offline"},
      {"AgeRestrictedError", "OFFLINE", "@ana não está ao vivo agora.", "live_offline"},
      {"AgeRestrictedError", "Room_id", "live de @ana tem restrição de idade (Room_id).",
       "restrito"},
      {"InvalidRoomError", "", "sala da live de @ana não encontrada.", "live_offline"},
      {"Error", "rate of ROOM_ID", "sala da live de @ana não encontrada.", "live_offline"},
      {"SignatureRateLimitError", "", "TikTok pediu pra esperar (rate limit).", "de novo"},
      {"Error", "connect limit", "TikTok pediu pra esperar", "de novo"},
      {"Error", "Rate", "TikTok pediu pra esperar", "de novo"},
      {"Error", "[CONNECT_ERROR]", "problema de rede ao conectar.", "de novo"},
      {"Error", "Timeout", "problema de rede", "de novo"},
      {"Error", "network", "problema de rede", "de novo"},
      {"Odd", "Boom \xff", "erro ao conectar: Odd: Boom \uFFFD", "de novo"},
  };
  for (const Caso& caso : casos) {
    const Diagnostico falha = classificar_falha("ana", caso.nome, caso.texto);
    EXPECT_THAT(falha.linhas.front(), StartsWith(caso.linha));
    EXPECT_EQ(falha.estado_final.value_or("de novo"), caso.estado) << caso.linha;
  }
}

TEST(Falha, CutsALongTextByCharacters) {
  const auto repetido = [](int vezes) {
    std::string texto;
    while (vezes-- > 0) texto += "ã";
    return texto;
  };
  EXPECT_THAT(classificar_falha("ana", "AgeRestrictedError", repetido(400)).linhas,
              ElementsAre("live de @ana tem restrição de idade (" + repetido(200) + ").",
                          "o TikTok não permite conectar sem login nela."));
  EXPECT_THAT(classificar_falha("ana", "Odd", repetido(400)).linhas,
              ElementsAre("erro ao conectar: Odd: " + repetido(300)));
}

TEST(Autoteste, ListsEveryCheckThatFails) {
  const auto quebrada = [] { throw std::runtime_error("sumiu"); };
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(_testar_importacao({{"a", quebrada}, {"b", [] {}}, {"c", quebrada}}), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "FALTANDO no pacote do conector:\n  - a: sumiu\n  - c: sumiu\n");
}

}  // namespace
}  // namespace vexlo::bridge
