/*
 * Command-line program that prints the reports of the chosen recordings. main ties the options to
 * the fields of one Opcoes, and the callback then gathers the paths, has resumir build the whole
 * text and prints it in one go.
 */
#include <string>
#include <vector>

#include "console/command_line.hpp"
#include "console/output.hpp"
#include "recorder/pasta_dados.hpp"
#include "recorder/relatorio.hpp"

namespace {

using namespace vexlo;

constexpr auto kDescricao = R"(Resume uma ou mais gravações de live (.jsonl de `dados/`).

    resumo_live ../dados/espiao/fulano_2026-10-02_21-00.jsonl
    resumo_live --ultimo espiao    # a gravação mais recente da pasta
    resumo_live --pasta espiao     # todas as gravações da pasta, uma por uma)";

constexpr auto kAjudaDaPasta = "lives, espiao ou simulacao";

struct Opcoes {
  std::vector<std::string> arquivos;
  std::string ultimo;
  std::string pasta;
};

std::vector<std::string> caminhos_pedidos(const Opcoes& opcoes) {
  auto caminhos = opcoes.arquivos;
  // When both options are given, --ultimo wins and --pasta is ignored. Files named one by one are
  // kept in either case and come first.
  const std::string& pasta = opcoes.ultimo.empty() ? opcoes.pasta : opcoes.ultimo;
  if (pasta.empty()) return caminhos;

  const auto achadas = recorder::gravacoes_em(recorder::pasta_dados() / pasta);
  if (opcoes.ultimo.empty()) {
    caminhos.insert(caminhos.end(), achadas.begin(), achadas.end());
  } else if (!achadas.empty()) {
    // gravacoes_em puts the oldest first, so the last one is the most recent.
    caminhos.push_back(achadas.back());
  }
  return caminhos;
}

}  // namespace

int main(int argc, char** argv) {
  Opcoes opcoes;
  console::CommandLine linha("resumo_live", kDescricao);
  linha.option("--ultimo", "PASTA", opcoes.ultimo, kAjudaDaPasta);
  linha.option("--pasta", "PASTA", opcoes.pasta, kAjudaDaPasta);
  linha.positionals("arquivos", opcoes.arquivos);

  return linha.run(argc, argv, [&] {
    const auto caminhos = caminhos_pedidos(opcoes);
    // Also reached when the requested folder is missing or holds no recording and no file was
    // named.
    if (caminhos.empty()) throw console::UsageError("nenhuma gravação informada");
    console::print_line(recorder::resumir(caminhos));
    return 0;
  });
}
