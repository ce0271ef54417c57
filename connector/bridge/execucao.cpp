#include "bridge/execucao.hpp"

#include <csignal>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "bridge/feed.hpp"
#include "bridge/log.hpp"
#include "bridge/simulador.hpp"
#include "bridge/supervisor.hpp"
#include "net/race.hpp"
#include "recorder/relatorio.hpp"

namespace vexlo::bridge {
namespace {

/// The name that the program's error lines begin with.
constexpr std::string_view kPrograma = "conector";

/// Lets a client that is waiting for the feed connect before the first packet.
constexpr Seconds kEsperaPeloFeed{0.3};

recorder::Gravador abrir_gravacao(const Opcoes& opcoes) {
  if (opcoes.mock) return {"simulacao", "mock"};
  if (opcoes.espiar) return {"espiao", opcoes.handle(), true};
  return {"lives", opcoes.handle()};
}

Canais canais_para(Feed& feed) {
  // A live does not slow down for a client that falls behind, so handlers that waited for it
  // would only pile up.
  const auto sem_esperar = [&feed](Json pacote) -> Task<> {
    feed.enfileirar(pacote);
    co_return;
  };
  return {.emitir = sem_esperar,
          .anotar = std::bind_front(&Feed::anotar_estado, &feed),
          .anotar_espectadores = std::bind_front(&Feed::anotar_espectadores, &feed)};
}

Task<> rodar(const Opcoes& opcoes, Feed& feed) {
  if (opcoes.mock) {
    co_await rodar_mock(feed, Seconds(opcoes.interval), std::max(1, opcoes.usuarios), opcoes.quiz);
    co_return;
  }
  avisar_se_falta_assinatura();
  if (opcoes.espiar) {
    co_await rodar_ao_vivo(opcoes.handle(), canais_para(feed));
  } else {
    co_await rodar_ate_desistir(opcoes.handle(), canais_para(feed));
  }
}

Task<> trabalhar(Tarefa rodar, bool com_feed) {
  co_await rodar();
  // The pages stay connected to a feed whose live has been given up.
  if (com_feed) co_await sleep_for(Seconds::max());
}

Task<> trabalhar_no_prazo(Tarefa rodar, bool com_feed, double minutos) {
  if (com_feed) co_await sleep_for(kEsperaPeloFeed);
  const Seconds prazo = minutos > 0 ? Seconds(minutos * 60) : Seconds::max();
  if (co_await race(sleep_for(prazo), trabalhar(std::move(rodar), com_feed))) {
    informar(fmt::format("{:g} min encerrados.", minutos));
  }
}

}  // namespace

Task<> principal(Tarefa servidor, Tarefa rodar, double minutos) {
  if (servidor) {
    co_await race(servidor(), trabalhar_no_prazo(std::move(rodar), true, minutos));
  } else {
    co_await trabalhar_no_prazo(std::move(rodar), false, minutos);
  }
}

namespace {

/// After the first interrupt the handler is gone, so a second one ends the process outright.
Task<> interrupcao() {
  asio::signal_set sinais(co_await asio::this_coro::executor, SIGINT);
  co_await sinais.async_wait(asio::use_awaitable);
  console::print_line("");
  informar("encerrando...");
}

}  // namespace

void concluir(std::exception_ptr erro, const std::function<void()>& fechar,
              const std::function<void()>& resumir) {
  // The first error is what ended the run and what the exit reports; later ones are only told.
  std::vector<std::string> depois;
  for (const auto* passo : {&fechar, &resumir}) {
    if (!*passo) continue;
    try {
      (*passo)();
    } catch (const std::exception& falha) {
      if (erro) {
        depois.emplace_back(falha.what());
      } else {
        erro = std::current_exception();
      }
    }
  }
  for (const std::string& mensagem : depois) console::print_error(kPrograma, mensagem);
  if (erro) std::rethrow_exception(erro);
}

void executar(const Opcoes& opcoes) {
  recorder::Gravador gravador = abrir_gravacao(opcoes);
  informar("gravando em " + gravador.caminho());

  // The feed holds sockets, so the loop has to outlive it.
  asio::io_context loop(1);
  Feed feed(gravador);
  std::exception_ptr erro;
  Tarefa servidor;
  if (!opcoes.espiar) servidor = [&] { return feed._servidor_ws(opcoes.porta_ws); };
  auto trabalho = principal(
      servidor, [&] { return rodar(opcoes, feed); }, opcoes.minutos);
  asio::co_spawn(loop, race(interrupcao(), std::move(trabalho)),
                 [&](std::exception_ptr escapou, bool) {
                   erro = std::move(escapou);
                   loop.stop();
                 });
  loop.run();

  std::function<void()> resumir;
  if (opcoes.espiar)
    resumir = [&] { console::print_line(recorder::resumir({gravador.caminho()})); };
  concluir(
      erro, [&] { gravador.fechar(); }, resumir);
}

}  // namespace vexlo::bridge
