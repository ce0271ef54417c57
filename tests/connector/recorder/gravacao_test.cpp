#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>

#include "recorder/gravador.hpp"
#include "recorder/leitura.hpp"

namespace vexlo::recorder {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(JsonText, WritesTheWireForm) {
  const std::pair<Json, std::string> casos[] = {
      {{{"z", 1}, {"a", Json::object()}, {"m", {true, nullptr}}},
       R"({"z": 1, "a": {}, "m": [true, null]})"},
      {"ã—🎁\u2028/\x7f", "\"ã—🎁\u2028/\x7f\""},
      {"\"\\\b\f\n\r\t\x1b", R"("\"\\\b\f\n\r\t\u001b")"},
      {"a\xff", "\"a\uFFFD\""},
      {1700000000.0, "1700000000.0"},
      {1700000000.1234567, "1700000000.1234567"},
      {9999999999999998.0, "9999999999999998.0"},
      {1e16, "1e+16"},
      {0.0001, "0.0001"},
      {0.00009, "9e-05"},
  };
  for (const auto& [valor, texto] : casos) EXPECT_EQ(json_text(valor), texto);
}

class Gravacao : public testing::Test {
 protected:
  void SetUp() override {
    std::string modelo = fs::temp_directory_path() / "vexlo-XXXXXX";
    pasta = mkdtemp(modelo.data());
    setenv("QUORRINPLAY_DADOS", pasta.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(pasta); }

  static std::string conteudo(const std::string& caminho) {
    return (std::ostringstream() << std::ifstream(caminho).rdbuf()).str();
  }

  std::vector<Json> ler(const std::string& bytes) const {
    std::ofstream(pasta / "a.jsonl", std::ios::binary) << bytes;
    std::vector<Json> linhas;
    ler_jsonl(pasta / "a.jsonl")([&](const Json& linha) { linhas.push_back(linha); });
    return linhas;
  }

  fs::path pasta;
};

TEST_F(Gravacao, ANameCannotLeaveItsFolder) {
  const fs::path caminho = Gravador("lives", "../..\\ç:*?\"<>|\n").caminho();
  EXPECT_EQ(caminho.parent_path(), pasta / "lives");
  EXPECT_THAT(caminho.filename().string(),
              testing::MatchesRegex(R"(\.\._\.\._ç_{9}[0-9]{4}(-..){2}_..-..\.jsonl)"));
}

TEST_F(Gravacao, ASpyRecordingHoldsCodesInPlaceOfViewers) {
  Gravador gravador("espiao", "alvo", true);
  gravador.gravar({{"user", {{"id", "abc"}, {"nickname", "Ana"}}}, {"data", 1}});
  gravador.gravar({{"user", nullptr}});
  EXPECT_EQ(conteudo(gravador.caminho()),
            "{\"user\": {\"id\": \"a9993e3647\"}, \"data\": 1}\n{\"user\": null}\n");
}

TEST_F(Gravacao, ASecondRunEndsACutLineBeforeAppending) {
  for (;;) {
    const std::string caminho = Gravador("lives", "ana").caminho();
    std::ofstream(caminho) << "1\n{\"cut";
    Gravador segundo("lives", "ana");
    if (segundo.caminho() != caminho) continue;  // The minute turned in between.
    segundo.gravar(2);
    EXPECT_EQ(conteudo(caminho), "1\n{\"cut\n2\n");
    return;
  }
}

TEST_F(Gravacao, AClosedRecorderRefusesPackets) {
  Gravador gravador("lives", "ana");
  gravador.fechar();
  gravador.fechar();
  EXPECT_THROW(gravador.gravar(1), std::system_error);
}

TEST_F(Gravacao, ReadsEveryLineEndAndSkipsWhatIsNotJson) {
  using namespace std::string_literals;
  const auto fundo = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_THAT(ler("\uFEFF0\n1\r\n 2 \r3\n\n \n{\n{} x\n9\0\n"s + fundo + "\n4"),
              ElementsAre(1, 2, 3, 4));
}

TEST_F(Gravacao, ReadsNonFiniteNumbersAndLoneSurrogates) {
  const auto linhas = ler(R"([NaN, -Infinity, "NaN \"NaN", "\ud83c\udf39 \ud83c \\ud83c é"])");
  ASSERT_EQ(linhas.size(), 1);
  EXPECT_TRUE(std::isnan(linhas[0][0].get<double>()));
  EXPECT_EQ(linhas[0][1], -INFINITY);
  EXPECT_EQ(linhas[0][2], "NaN \"NaN");
  EXPECT_EQ(linhas[0][3], "🌹 ? \\ud83c é");
}

TEST_F(Gravacao, ATextStaysATextWhateverItBeginsWith) {
  // A long line and a line with a non-finite number take the parser's slower road.
  const std::string longa = R"(["\uFFFF1", ")" + std::string(3000, 'x') + "\"]";
  const auto linhas =
      ler(longa + "\n" + R"([NaN, "\uffffNaN", "\uFFFF", {"\uFFFFk": 2}, ")" + "\uFFFFRose\"]");
  ASSERT_EQ(linhas.size(), 2);
  EXPECT_EQ(linhas[0][0], "\uFFFF1");
  EXPECT_TRUE(std::isnan(linhas[1][0].get<double>()));
  EXPECT_EQ(linhas[1][1], "\uFFFFNaN");
  EXPECT_EQ(linhas[1][2], "\uFFFF");
  EXPECT_EQ(linhas[1][3], Json({{"\uFFFFk", 2}}));
  EXPECT_EQ(linhas[1][4], "\uFFFFRose");
}

TEST_F(Gravacao, AFileThatIsNotTextFailsTheRead) {
  EXPECT_THROW(ler("1\n\"\xff\"\n"), std::runtime_error);
  EXPECT_THROW(ler_jsonl(pasta)([](const Json&) {}), std::system_error);
}

}  // namespace
}  // namespace vexlo::recorder
