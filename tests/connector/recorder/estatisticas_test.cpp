#include <gmock/gmock.h>

#include "connector/recorder/pacotes.hpp"

namespace vexlo::recorder {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Estatisticas, OnlyObjectsWithATypeTakePartAndTheSpanFollowsFileOrder) {
  EXPECT_TRUE(calcular_de({1, "chat", Json{{"type", ""}}, Json{{"ts", 5}}}).vazia);

  const auto e = calcular_de({pacote("conector_estado", nullptr, nullptr, 90),
                              pacote("chat", "a", nullptr, "only the ends count"),
                              presente("a", "Rose", 100, 1, 30.5), Json{{"ts", 999}}});
  EXPECT_EQ(e.duracao_s, Numero(-59.5));
  EXPECT_EQ(e.moedas_hora, 6000.0);

  constexpr std::int64_t kLonge = (std::int64_t{1} << 60) + 5;
  const auto entre = [](Json inicio, Json fim) {
    return calcular_de(
               {pacote("chat", nullptr, nullptr, inicio), pacote("chat", nullptr, nullptr, fim)})
        .duracao_s;
  };
  EXPECT_EQ(entre(3, kLonge), Numero(kLonge - 3));
  EXPECT_EQ(entre(3, 63.5), Numero(60.5));
}

TEST(Estatisticas, CountsAudienceAndInteractions) {
  const auto total = [](int n) { return pacote("viewers", nullptr, {{"total", n}}); };
  const auto e = calcular_de({total(10), total(40), total(0), total(20), pacote("chat", "a"),
                              pacote("chat", "a"), pacote("chat", nullptr), pacote("like", "b"),
                              pacote("like", "b", {{"count", 5}}),
                              pacote("like", "", {{"count", 0}}), pacote("follow", "c")});
  EXPECT_EQ(e.espectadores_agora, Numero(20));
  EXPECT_EQ(e.espectadores_pico, Numero(40));
  EXPECT_EQ(e.espectadores_media, 23.333333333333332);
  EXPECT_EQ(e.comentarios, 3);
  EXPECT_EQ(e.comentaristas, 1);
  EXPECT_EQ(e.curtidas, Numero(6));
  EXPECT_EQ(e.interagiram, 4);
}

TEST(Estatisticas, BandsGoByUnitPriceInTableOrder) {
  std::vector<Json> linhas{presente("a", "x", 1, 5000)};
  for (const int coins : {3000, 1000, 999, 100, 9, 2, 0, -3}) {
    linhas.push_back(presente("a", "x", coins));
  }
  EXPECT_THAT(calcular_de(linhas).por_faixa,
              ElementsAre(FieldsAre("1 (rosa)", 1), FieldsAre("2–9", 2), FieldsAre("100–999", 2),
                          FieldsAre("1000+", 2)));
}

TEST(Estatisticas, GiftsWithOddOrMissingFieldsStillCount) {
  Json com_perfil = presente("a", "Rose", 1);
  com_perfil["user"].update({{"nickname", "Ana"}, {"avatar", "http://foto"}});
  const auto e = calcular_de({com_perfil, pacote("gift", nullptr),
                              pacote("gift", "a", {{"coins", " +10 "}, {"total_coins", 12.9}})});
  EXPECT_THAT(e.top_doadores, ElementsAre(FieldsAre("a", std::nullopt, "a", 13),
                                          FieldsAre("?", std::nullopt, "?", 0)));
  EXPECT_THAT(e.top_presentes, ElementsAre(FieldsAre("?", 12), FieldsAre("Rose", 1)));
  EXPECT_THAT(e.por_faixa, ElementsAre(FieldsAre("1 (rosa)", 1), FieldsAre("10–99", 1)));
  EXPECT_EQ(e.pct_doou, 200.0);
}

TEST(Estatisticas, ANicknameThatIsNoTextIsShownAsItIsWritten) {
  const std::pair<const char*, Json> doadores[] = {
      {"a", Json::array({"Ana"})}, {"b", Json{{"n", 1}}}, {"c", 7}};
  std::vector<Json> linhas;
  int moedas = 3;
  for (const auto& [id, nickname] : doadores) {
    linhas.push_back(presente(id, "Rose", moedas--));
    linhas.back()["user"]["nickname"] = nickname;
  }
  EXPECT_THAT(calcular_de(linhas).top_doadores,
              ElementsAre(FieldsAre(R"(["Ana"])", std::nullopt, "a", 3),
                          FieldsAre(R"({"n": 1})", std::nullopt, "b", 2),
                          FieldsAre("7", std::nullopt, "c", 1)));
}

TEST(Estatisticas, TheTopTenthRoundsTiesToEvenAndEqualDonorsKeepTheirOrder) {
  for (const auto& [doadores, decimo] : {std::pair{1, 1}, {15, 2}, {25, 2}, {35, 4}, {45, 4}}) {
    std::vector<Json> linhas;
    for (int i = doadores; i > 0; --i)
      linhas.push_back(presente(std::to_string(i).c_str(), "x", 7));
    const auto e = calcular_de(linhas);
    EXPECT_EQ(e.top10pct_n, decimo);
    EXPECT_EQ(e.top10pct_pct, 100.0 * decimo / doadores);
    ASSERT_EQ(e.top_doadores.size(), std::min(doadores, 10));
    EXPECT_EQ(e.top_doadores.back().id, std::to_string(std::max(1, doadores - 9)));
  }
}

TEST(Estatisticas, ATimelineSplitsTheCoinsByMode) {
  const std::vector<Json> modos{{{"ts", 200}, {"modo", "B"}},
                                {{"ts", 100}, {"modo", "A"}},
                                {{"ts", 200}, {"modo", "C"}},
                                {{"modo", "D"}}};
  const auto e = calcular_de(
      {presente("a", "x", 1, 1, 99), presente("a", "x", 2, 1, 150), presente("a", "x", 3, 1, 200)},
      modos);
  EXPECT_THAT(e.por_modo,
              ElementsAre(FieldsAre("C", 3), FieldsAre("A", 2), FieldsAre("sem registro", 1)));
}

TEST(Estatisticas, AValueOfTheWrongKindFailsTheWholeCall) {
  for (const char* linha : {
           R"({"type": "chat", "ts": null})",
           R"({"type": "chat", "user": "ana"})",
           R"({"type": "chat", "user": {"nickname": "ana"}})",
           R"({"type": "like", "data": {"count": null}})",
           R"({"type": "viewers", "data": {"total": "9"}})",
           R"({"type": "gift", "data": [1]})",
           R"({"type": "gift", "data": {"total_coins": "1.5"}})",
           R"({"type": "gift", "data": {"total_coins": 1e300}})",
           R"({"type": "gift", "data": {"name": ["Rose"]}})",
       }) {
    EXPECT_THROW(calcular_de({Json::parse(linha)}), std::runtime_error) << linha;
  }
}

}  // namespace
}  // namespace vexlo::recorder
