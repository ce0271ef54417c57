#include "bridge/sessao.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "bridge/falha.hpp"
#include "bridge/tratadores.hpp"
#include "live_client/core/client.hpp"
#include "live_client/web/defaults.hpp"
#include "net/text.hpp"

namespace vexlo::bridge {
namespace {

constexpr int MAX_TENTATIVAS = 6;
constexpr int kPrimeiraEspera = 5;
constexpr int kMaiorEspera = 60;

/// Must come before the client is built: its signer takes the key then.
void usar_chave_de_assinatura() {
  const std::string valor = live::environment_setting("QUORRINPLAY_SIGN_KEY").value_or("");
  if (const auto chave = net::trim(valor); !chave.empty()) {
    live::web_defaults().tiktok_sign_api_key = chave;
  }
}

/// Returns when the connection has ended. Cancelling it closes the connection first.
Task<> acompanhar(live::ZerEraDidiClient& cliente) {
  const TaskHandle conexao = co_await cliente.start();
  co_await conexao.wait();
}

/// One attempt; nothing when the connection ended normally.
Task<std::optional<Diagnostico>> tentar(live::ZerEraDidiClient& cliente, std::string handle) {
  try {
    co_await with_cleanup(acompanhar(cliente), cliente.disconnect());
    co_return std::nullopt;
  } catch (const std::exception& erro) {
    if (is_cancellation(erro)) throw;
    Diagnostico diagnostico = classificar_falha(handle, net::error_name(erro), erro.what());
    if (diagnostico.sem_detalhes) {
      cliente.logger().error("The attempt to join the live failed.", std::current_exception());
    }
    co_return diagnostico;
  }
}

}  // namespace

Task<> rodar_ao_vivo(std::string handle, Canais canais) {
  usar_chave_de_assinatura();
  live::ZerEraDidiClient cliente(handle);
  registrar_tratadores(cliente, handle, canais);

  for (int tentativa = 1; tentativa <= MAX_TENTATIVAS; ++tentativa) {
    canais.anotar(estado::conectando);
    if (tentativa > 1) {
      canais.informar(
          fmt::format("conectando a @{} (tentativa {}/{})...", handle, tentativa, MAX_TENTATIVAS));
    }

    const std::optional<Diagnostico> falha = co_await tentar(cliente, handle);
    if (!falha) {
      canais.informar(fmt::format("conexão com @{} encerrada normalmente.", handle));
      co_return;
    }
    for (const std::string& linha : falha->linhas) canais.informar(linha);
    if (falha->estado_final) {
      canais.anotar(*falha->estado_final);
      co_return;
    }

    if (tentativa < MAX_TENTATIVAS) {
      const int espera = std::min(kMaiorEspera, kPrimeiraEspera << (tentativa - 1));
      canais.informar(fmt::format("tentando novamente em {}s...", espera));
      co_await canais.esperar(Seconds(espera));
    }
  }

  canais.informar(fmt::format("desisti após {} tentativas.", MAX_TENTATIVAS));
  canais.informar("pare e tente de novo em alguns minutos.");
  canais.anotar(estado::erro);
}

void avisar_se_falta_assinatura() {
  if (live::TikTokSigner().base_url().empty()) {
    informar("falta o endereço do serviço de assinatura: defina SIGN_API_URL pra ligar numa live.");
  }
}

}  // namespace vexlo::bridge
