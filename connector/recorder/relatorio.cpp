/*
 * Turns recordings into text reports. resumir takes each path through reading, calculation and
 * relatorio, then joins the results. relatorio appends its lines in a fixed order and returns
 * early when there is nothing to add, which for some recordings depends on the folder in the path.
 */
#include "recorder/relatorio.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <re2/re2.h>

// fmt rounds the exact double, ties to even, and ignores the locale, as the report must.
namespace vexlo::recorder {
namespace {

constexpr std::size_t kItensPorLinha = 5;

struct Nomes {
  std::string pasta;
  std::string arquivo;
};

/// Takes a path apart the Windows way on every platform, since recordings travel between them.
Nomes nomes_de(std::string_view caminho) {
  // A drive such as C: or a share such as \\server\share is removed first, so that it is not taken
  // for part of a folder or file name.
  static const RE2 kUnidade(R"(^(?:[A-Za-z]:|[\\/]{2}[^\\/]+[\\/][^\\/]+))", RE2::Latin1);
  // Tied only to the end of the text, the match takes the last folder whole: dados/espiao/x.jsonl
  // gives "espiao" and "x.jsonl". A bare file name leaves the folder empty.
  static const RE2 kFinal(R"((?:([^\\/]*)[\\/]+)?([^\\/]*)$)", RE2::Latin1);
  std::string resto(caminho);
  RE2::Replace(&resto, kUnidade, "");
  Nomes nomes;
  RE2::PartialMatch(resto, kFinal, &nomes.pasta, &nomes.arquivo);
  return nomes;
}

std::string simples(Numero numero) {
  const auto* inteiro = std::get_if<std::int64_t>(&numero);
  return inteiro != nullptr ? std::to_string(*inteiro) : double_text(real(numero));
}

// The dash keeps a percentage that has no value apart from a real 0%.
std::string pct(std::optional<double> valor) {
  return valor ? fmt::format("{:.0f}%", *valor) : "—";
}

template <class Item, class Formatar>
std::string lista(const std::vector<Item>& itens, Formatar formatar) {
  // Takes the items as they come, so a list meant to show the largest must arrive already ranked.
  std::vector<std::string> textos(std::min(itens.size(), kItensPorLinha));
  for (std::size_t i = 0; i < textos.size(); ++i) textos[i] = formatar(itens[i]);
  return fmt::to_string(fmt::join(textos, " | "));
}

std::string _resumir_um(const std::string& caminho) {
  // ler_jsonl only prepares the walk. The file is opened when calcular runs it, so a read error is
  // thrown from there.
  return relatorio(caminho, calcular(ler_jsonl(caminho)));
}

}  // namespace

std::string relatorio(std::string_view caminho, const Estatisticas& estatisticas) {
  const Estatisticas& e = estatisticas;
  const Nomes nomes = nomes_de(caminho);
  if (e.vazia) return nomes.arquivo + ": vazio";

  std::string texto = "══ " + nomes.arquivo;
  // 150 seconds are 2.5 minutes and print as 2, while 90 seconds are 1.5 and also print as 2.
  texto += fmt::format("\nDuração: {:.0f} min", real(e.duracao_s) / 60);
  // Only the peak is tested, so whoever fills the statistics must set the average whenever the
  // peak is set.
  if (e.espectadores_pico) {
    texto += fmt::format("\nEspectadores: média {:.0f} | pico {}", *e.espectadores_media,
                         simples(*e.espectadores_pico));
  }
  texto += fmt::format(
      "\nComentários: {} ({} pessoas) | Curtidas: {} | Seguiu: {} | Compartilhou: {}",
      e.comentarios, e.comentaristas, simples(e.curtidas), e.seguidores, e.compartilhamentos);
  texto += fmt::format(
      "\nPresentes: {} envios | {} moedas ≈ US$ {:.2f} pro streamer | {:.0f} moedas/hora", e.envios,
      e.moedas, e.usd, e.moedas_hora);
  texto += fmt::format("\nDoadores: {} de {} que interagiram ({})", e.doadores, e.interagiram,
                       pct(e.pct_doou));
  if (e.doadores == 0) return texto;

  texto += fmt::format("\nConcentração: o maior doador = {} das moedas | top 10% ({}) = {}",
                       pct(e.maior_doador_pct), e.top10pct_n, pct(e.top10pct_pct));
  texto += "\nEnvios por faixa de preço: " + lista(e.por_faixa, [](const auto& item) {
             return fmt::format("{}: {}", item.faixa, item.envios);
           });
  texto += "\nPresentes que mais renderam: " + lista(e.top_presentes, [](const auto& item) {
             return fmt::format("{} {}", item.nome, item.moedas);
           });
  // The test goes by the text of the path alone, so a caller must pass the folder along with the
  // file name for the donors to be left out.
  if (nomes.pasta == "espiao") return texto;

  return texto + "\nMaiores doadores: " + lista(e.top_doadores, [](const auto& item) {
           return fmt::format("{} {}", item.nickname, item.moedas);
         });
}

std::string resumir(const std::vector<std::string>& caminhos) {
  // Sized beforehand, since transform writes through begin() and does not grow the vector.
  std::vector<std::string> relatorios(caminhos.size());
  std::ranges::transform(caminhos, relatorios.begin(), _resumir_um);
  return fmt::to_string(fmt::join(relatorios, "\n\n"));
}

}  // namespace vexlo::recorder
