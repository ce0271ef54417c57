/*
 * Checks the simulated audience of Plateia: the packets its viewers send, the pauses between them
 * and the viewer count. Most checks draw many samples and compare their shares, mean or range with
 * fixed bounds.
 */
#include "bridge/plateia.hpp"

#include <map>
#include <set>

#include <gmock/gmock.h>

namespace vexlo::bridge {
namespace {

constexpr int kAcoes = 10000;

TEST(Pacote, AViewerAlwaysHasANickname) {
  // Without a nickname the id takes its place, and without an id either, "anônimo" does. A missing
  // avatar becomes null, not an empty string.
  EXPECT_EQ(_usuario().dump(), R"({"id":"","nickname":"anônimo","avatar":null})");
  EXPECT_EQ(_usuario("123", "", "http://a").dump(),
            R"({"id":"123","nickname":"123","avatar":"http://a"})");
}

TEST(Plateia, AViewersFirstTurnIsItsIntroduction) {
  const auto apresentacao = testing::MatchesRegex(
      "(meu nick é |sou eu, |coloca meu nick )[A-Za-z0-9]{3,20}|[A-Za-z0-9]{3,20} (chegou|tá "
      "aqui)");
  const auto nick = testing::MatchesRegex("[a-z]+[0-9]{1,3}");
  Plateia plateia(50, false, 1);
  std::set<std::string> vistos;
  for (int i = 1; i <= 2000; ++i) {
    const Json pacote = plateia.agir(i);
    const bool novo = vistos.insert(pacote["user"]["id"]).second;
    // Comparing with novo tests both directions: a first turn must be an introduction, and a later
    // one must not. Acts without text count as "", which the pattern rejects.
    ASSERT_EQ(testing::Value(pacote["data"].value("text", ""), apresentacao), novo) << pacote;
    ASSERT_THAT(pacote["user"]["nickname"].get<std::string>(), nick);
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
    for (int i = 1; i <= kAcoes; ++i) {
      const Json pacote = plateia.agir(i);
      visto[pacote["type"]] += 1.0 / kAcoes;
      // Every act adds 5 to the total, whatever its type: a like that comes third reports 15, even
      // after two chats.
      if (pacote["type"] == "like") ASSERT_EQ(pacote["data"]["total"], 5 * i);
    }

    // In a quiz 0.6 of all acts are extra chats, and the other 0.4 keep the usual shares. Chat is
    // then 0.6 + 0.4 * 0.5 = 0.8, and gifts are 0.4 * 0.15 = 0.06.
    const double respostas = quiz ? 0.6 : 0;
    visto["chat"] -= respostas;
    for (const auto& [tipo, parte] : esperado) {
      EXPECT_NEAR(visto[tipo], parte * (1 - respostas), 0.02) << tipo << " quiz " << quiz;
    }
  }
}

TEST(Plateia, PausesAroundTheMeanInterval) {
  Plateia plateia(1, false, 4);
  double soma = 0;
  for (int i = 0; i < kAcoes; ++i) {
    const double pausa = plateia.pausa(Seconds(1.5)).count();
    // The bounds are 0.4 and 1.6 times the mean of 1.5 seconds.
    ASSERT_GE(pausa, 0.6);
    ASSERT_LT(pausa, 2.4);
    soma += pausa;
  }
  EXPECT_NEAR(soma / kAcoes, 1.5, 0.02);
}

TEST(Plateia, ASmallAudienceNeverCountsBelowZero) {
  Plateia plateia(1, false, 3);
  std::set<int> totais;
  for (int i = 0; i < 500; ++i) totais.insert(plateia.espectadores_agora());
  // The set must hold exactly these values, so the count stays within 0 to 6 and reaches each of
  // them.
  EXPECT_THAT(totais, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

}  // namespace
}  // namespace vexlo::bridge
