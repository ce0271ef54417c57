#include "recorder/relatorio.hpp"

#include <gmock/gmock.h>

#include "connector/recorder/pacotes.hpp"

namespace vexlo::recorder {
namespace {

using testing::HasSubstr;

Estatisticas uma_live() {
  return calcular_de({
      pacote("viewers", nullptr, {{"total", 40}}, 100.0),
      pacote("viewers", nullptr, {{"total", 52}}),
      pacote("chat", "trevo77"),
      pacote("chat", "trevo77"),
      pacote("chat", "lua"),
      pacote("like", "lua", {{"count", 45}}),
      pacote("follow", "lua"),
      presente("sol_nascente", "Coração", 5, 2),
      presente("caju_azul", "Rosa", 1, 5),
      presente("caju_azul", "Rosa", 1, 10),
      presente("trevo77", "Donut", 30),
      pacote("share", "lua", nullptr, 1900.0),
  });
}

TEST(Relatorio, OfAWholeLive) {
  EXPECT_EQ(relatorio(R"(dados\lives\canal.jsonl)", uma_live()), R"(══ canal.jsonl
Duração: 30 min
Espectadores: média 46 | pico 52
Comentários: 3 (2 pessoas) | Curtidas: 45 | Seguiu: 1 | Compartilhou: 1
Presentes: 4 envios | 55 moedas ≈ US$ 0.28 pro streamer | 110 moedas/hora
Doadores: 3 de 4 que interagiram (75%)
Concentração: o maior doador = 55% das moedas | top 10% (1) = 55%
Envios por faixa de preço: 1 (rosa): 2 | 2–9: 1 | 10–99: 1
Presentes que mais renderam: Donut 30 | Rosa 15 | Coração 10
Maiores doadores: trevo77 30 | caju_azul 15 | sol_nascente 10)");
}

TEST(Relatorio, OfARunThatNeverReachedTheLive) {
  EXPECT_EQ(relatorio("C:a.jsonl", calcular_de({})), "a.jsonl: vazio");
  EXPECT_EQ(relatorio("a.jsonl", calcular_de({pacote("conector_estado", nullptr)})), R"(══ a.jsonl
Duração: 0 min
Comentários: 0 (0 pessoas) | Curtidas: 0 | Seguiu: 0 | Compartilhou: 0
Presentes: 0 envios | 0 moedas ≈ US$ 0.00 pro streamer | 0 moedas/hora
Doadores: 0 de 0 que interagiram (—))");
}

TEST(Relatorio, OnlyTheSpyFolderHidesTheDonors) {
  const std::pair<const char*, bool> casos[] = {
      {"dados/espiao/a.jsonl", false}, {R"(dados\espiao\\a.jsonl)", false},
      {"C:espiao/a.jsonl", false},     {"Espiao/a.jsonl", true},
      {"espiao/lives/a.jsonl", true},  {R"(\\servidor\espiao\a.jsonl)", true},
      {"meu_espiao/a.jsonl", true},
  };
  for (const auto& [caminho, mostra] : casos) {
    const auto texto = relatorio(caminho, uma_live());
    EXPECT_TRUE(texto.starts_with("══ a.jsonl\n")) << caminho;
    EXPECT_EQ(texto.find("Maiores doadores") != std::string::npos, mostra) << caminho;
  }
}

TEST(Relatorio, RoundsTheStoredValueWithTiesToEven) {
  const auto de = [](const Json& ultimo) {
    return relatorio("a", calcular_de({pacote("chat", "a"), ultimo}));
  };
  EXPECT_THAT(de(presente("a", "x", 3, 1, 30)), HasSubstr("US$ 0.01 "));
  EXPECT_THAT(de(presente("a", "x", 25)), HasSubstr("US$ 0.12 "));
  EXPECT_THAT(de(presente("a", "x", 1001)), HasSubstr("US$ 5.00 "));
  EXPECT_THAT(de(pacote("chat", "a", nullptr, 30)), HasSubstr("Duração: 0 min"));
  EXPECT_THAT(de(pacote("chat", "a", nullptr, 150)), HasSubstr("Duração: 2 min"));
  EXPECT_THAT(de(pacote("viewers", nullptr, {{"total", 52.0}})), HasSubstr("média 52 | pico 52.0"));
  EXPECT_THAT(de(presente("a", "x", 0)), HasSubstr("= — das moedas | top 10% (1) = —\n"));
}

TEST(Relatorio, ListsFiveGiftsAtMost) {
  std::vector<Json> linhas;
  for (int i = 1; i <= 7; ++i) linhas.push_back(presente("a", "p" + std::to_string(i), i));
  EXPECT_THAT(relatorio("a", calcular_de(linhas)),
              HasSubstr(": p7 7 | p6 6 | p5 5 | p4 4 | p3 3\n"));
}

}  // namespace
}  // namespace vexlo::recorder
