#include "bridge/autoteste.hpp"
#include "bridge/execucao.hpp"
#include "console/command_line.hpp"

namespace {

constexpr auto kDescricao = R"(Conector com a TikTok LIVE — seu, escrito do zero.

Sobe um servidor WebSocket em ws://127.0.0.1:8765, na porta que o feeder já escuta, e manda um
evento normalizado a cada interação real da live (comentário, presente, curtida, seguiu,
compartilhou). Tem dois modos: --user com o nome de usuário, pra uma live de verdade, e --mock, o
simulador, sem TikTok nenhum. É servidor, e não cliente, porque o feeder já funcionava assim: nada
mais no kit precisa mudar.)";

}  // namespace

int main(int argc, char** argv) {
  using namespace vexlo;

  bridge::Opcoes opcoes;
  console::CommandLine linha("conector", kDescricao);
  linha.option("--user", "USER", opcoes.user,
               "seu @ do TikTok (sem o @), pra ligar na live de verdade");
  linha.flag("--mock", opcoes.mock, "simula eventos, sem TikTok nenhum");
  linha.option("--interval", "INTERVAL", opcoes.interval, "intervalo médio do simulador (s)");
  linha.flag("--quiz", opcoes.quiz, "no simulador, a plateia responde A/B/C/D (Show da Live)");
  linha.option("--usuarios", "USUARIOS", opcoes.usuarios,
               "quantos espectadores falsos na população do simulador (padrão 60)");
  linha.flag("--testar-importacao", opcoes.testar_importacao,
             "so' confere se as pecas da live real estao no pacote e sai");
  linha.flag("--espiar", opcoes.espiar,
             "só mede a live de outra pessoa: grava números anônimos, não fala com o feeder");
  linha.option("--minutos", "MINUTOS", opcoes.minutos,
               "para sozinho depois de N minutos (0 = até fechar)");
  linha.option("--porta-ws", "PORTA_WS", opcoes.porta_ws,
               "porta do WebSocket que o feeder escuta (padrão 8765)");

  return linha.run(argc, argv, [&] {
    if (opcoes.testar_importacao) return bridge::_testar_importacao();
    if (opcoes.user.empty() && !opcoes.mock) {
      throw console::UsageError(
          "informe --user @seu_usuario (live de verdade) ou --mock (simulador)");
    }
    bridge::executar(opcoes);
    return 0;
  });
}
