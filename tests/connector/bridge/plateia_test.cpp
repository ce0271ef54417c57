#include "bridge/plateia.hpp"

#include <map>
#include <set>

#include <gmock/gmock.h>

namespace vexlo::bridge {
namespace {

constexpr int kAcoes = 10000;

TEST(Pacote, AViewerAlwaysHasANickname) {
  EXPECT_EQ(_usuario().dump(), R"({"id":"","nickname":"anônimo","avatar":null})");
  EXPECT_EQ(_usuario("123", "", "http://a").dump(),
            R"({"id":"123","nickname":"123","avatar":"http://a"})");
}

TEST(Plateia, AViewersFirstTurnIsItsIntroduction) {
  const auto apresentacao = testing::MatchesRegex(
      "(meu nick é |sou eu, |coloca meu nick )[A-Za-z0-9]{3,20}|[A-Za-z0-9]{3,20} (chegou|tá "
      "aqui)");
  Plateia plateia(50, false, 1);
  std::set<std::string> vistos;
  for (int i = 1; i <= 2000; ++i) {
    const Json pacote = plateia.agir(i);
    const bool novo = vistos.insert(pacote["user"]["id"]).second;
    ASSERT_EQ(testing::Value(pacote["data"].value("text", ""), apresentacao), novo) << pacote;
  }
  EXPECT_EQ(vistos.size(), 50);
  EXPECT_TRUE(vistos.contains("mock1") && vistos.contains("mock50"));
}

TEST(Plateia, ActsInTheProportionsOfALive) {
  const std::map<std::string, double> esperado{
      {"chat", 0.5}, {"like", 0.22}, {"follow", 0.08}, {"share", 0.05}, {"gift", 0.15}};
  for (const bool quiz : {false, true}) {
    Plateia plateia(1, quiz, 2);
    std::map<std::string, double> visto;
    for (int i = 1; i <= kAcoes; ++i) visto[plateia.agir(i)["type"]] += 1.0 / kAcoes;

    const double respostas = quiz ? 0.6 : 0;
    visto["chat"] -= respostas;
    for (const auto& [tipo, parte] : esperado) {
      EXPECT_NEAR(visto[tipo], parte * (1 - respostas), 0.02) << tipo << " quiz " << quiz;
    }
  }
}

TEST(Plateia, ASmallAudienceNeverCountsBelowZero) {
  Plateia plateia(1, false, 3);
  std::set<int> totais;
  for (int i = 0; i < 500; ++i) totais.insert(plateia.espectadores_agora());
  EXPECT_THAT(totais, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

}  // namespace
}  // namespace vexlo::bridge
