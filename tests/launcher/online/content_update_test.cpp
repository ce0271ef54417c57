#include "launcher/support/content_release.hpp"
#include "launcher/support/launcher_test.hpp"

namespace vexlo::test {
namespace {

constexpr auto kLastFile = "/updates/files/jogos_web/urna/index.html";

class ContentUpdate : public LauncherTest {
 protected:
  std::string check() { return invoke("conferir_atualizacao"); }
  std::string install() { return invoke("instalar_atualizacao"); }

  /// Against the shipped games: the same, new in a new folder, new and empty, and as long as
  /// before.
  const Tree release = {{"batalha/index.html", "torres"},
                        {"pipa/index.html", "nova pipa!"},
                        {"pipa/vazio.js", ""},
                        {"urna/index.html", "VOTOS"}};
};

TEST_F(ContentUpdate, BringsWhatDiffersAndKeepsTheRest) {
  auto manifest = publish_content(server, release);
  EXPECT_EQ(check(), R"({"versao":"r2","atual":"conteúdo local","notas":"","obrigatoria":false,)"
                     R"("arquivos":3,"bytes":15})");
  EXPECT_THAT(server.take_requests(),
              ElementsAre(MatchesRegex(
                  "GET /updates/manifest.json HTTP/1.1\r\nHost: [0-9.:]+\r\nAccept: ./.\r\n\r\n")));

  write_tree(shell.data_folder(), {{"game-content-next/jogos_web/stale.js", ""},
                                   {"game-content-previous/stale.js", ""}});
  server.on(kLastFile, reply_with_head("", "VOTOS"));
  EXPECT_EQ(install(), "null");
  EXPECT_THAT(shell.take_actions(),
              ElementsAre(R"(atualizacao-progresso {"baixado":10,"total":15})",
                          R"(atualizacao-progresso {"baixado":10,"total":15})",
                          R"(atualizacao-progresso {"baixado":15,"total":15})"));
  auto expected = release;
  expected.insert(shipped.begin(), shipped.end());
  EXPECT_EQ(read_tree(games), expected);
  EXPECT_FALSE(fs::exists(shell.data_folder() / "game-content-next"));
  EXPECT_FALSE(fs::exists(shell.data_folder() / "game-content-previous"));

  EXPECT_EQ(check(), "null");
  EXPECT_EQ(install(), "null");
  EXPECT_THAT(shell.take_actions(), IsEmpty());
}

TEST_F(ContentUpdate, ComparesDigestsInEitherCaseAndOverTheWholeFile) {
  // The long-message test vector of SHA-256: a million times "a".
  write_tree(games, {{"a", std::string(1'000'000, 'a')}});
  server.on(kManifestPath, reply(200, R"({"revision": "", "notes": "Novidades", "files": [{
    "path": "jogos_web/a", "size": 1000000,
    "sha256": "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"}]})"));
  EXPECT_EQ(check(), "null");
  write_tree(games, {{"a", std::string(999'999, 'a') + "b"}});
  EXPECT_EQ(Json::parse(check())["notas"], "Novidades");
}

TEST_F(ContentUpdate, WaitsForGamesTheConnectorAndAnotherInstall) {
  open_game("urna");
  EXPECT_EQ(install(), refused("Feche o jogo antes de atualizar. A live não será interrompida."));
  shell.close_window("game-urna");
  start_connector();
  EXPECT_EQ(install(), refused("Encerre a conexão da live antes de atualizar."));

  invoke("connector_stop");
  set_connector("exit 1");
  start_connector();
  wait_until([this] { return status()["running"] == false; });
  server.on(kManifestPath, kSilence);
  auto first = call("instalar_atualizacao");
  wait_for_request();
  EXPECT_EQ(install(), refused("Uma atualização já está em andamento."));
  EXPECT_EQ(install(), refused("Uma atualização já está em andamento."));
  server.hang_up();
  EXPECT_EQ(first.get(), refused("Servidor de atualizações indisponível."));

  publish_content(server, release);
  EXPECT_EQ(install(), "null");
}

TEST_F(ContentUpdate, RefusesAHostileServerAndChangesNothing) {
  const auto manifest = publish_content(server, release);
  auto escaping = manifest;
  escaping["files"][1]["path"] = "jogos_web/../../escaped";
  const auto padded = [&](std::size_t size) {
    return manifest.dump().append(size, ' ').substr(0, size);
  };
  server.on("/elsewhere", reply(200, "VOTOS"));

  const std::string file = "jogos_web/urna/index.html";
  const std::tuple<const char*, Reply, std::string> cases[] = {
      {kManifestPath, {}, "Servidor de atualizações indisponível."},
      {kManifestPath, reply(404, ""), "Manifesto indisponível (HTTP 404 Not Found)."},
      {kManifestPath, reply(599, ""), "Manifesto indisponível (HTTP 599 <unknown status code>)."},
      {kManifestPath, redirect("/elsewhere"), "Manifesto indisponível (HTTP 302 Found)."},
      {kManifestPath, reply(204, ""), "Manifesto de atualização inválido."},
      {kManifestPath, reply_with_head("Content-Length: 9999\r\n", manifest.dump()),
       "Manifesto de atualização inválido."},
      {kManifestPath, reply_with_head("Content-Length: 1048577\r\n", ""),
       "Manifesto grande demais."},
      {kManifestPath, reply_with_head("", padded(1'048'577)), "Manifesto grande demais."},
      {kManifestPath, reply(200, escaping.dump()), "Manifesto com caminho inválido."},
      {kLastFile, {}, "Falha ao baixar " + file + "."},
      {kLastFile, redirect("/elsewhere"), "Falha ao baixar " + file + " (HTTP 302 Found)."},
      {kLastFile, reply(200, "VOTOS!"), "Arquivo maior que o manifesto."},
      {kLastFile, reply_with_head("", "VOTOS!"), "Falha na conferência de " + file + "."},
      {kLastFile, reply(200, "VOTO"), "Falha na conferência de " + file + "."},
      {kLastFile, reply(200, "VOTOs"), "Falha na conferência de " + file + "."},
      {kLastFile, reply_with_head("Content-Length: 5\r\n", "VO"), "Transferred a partial file"},
  };
  const auto before = read_tree(shell.data_folder());
  for (const auto& [path, answer, text] : cases) {
    publish_content(server, release);
    server.on(path, answer);
    EXPECT_EQ(install(), refused(text));
    EXPECT_EQ(read_tree(shell.data_folder()), before) << text;
  }

  publish_content(server, release);
  server.on(kManifestPath, reply(200, padded(1'048'576)));
  EXPECT_EQ(install(), "null");
}

TEST_F(ContentUpdate, GivesUpOnAServerThatFallsSilent) {
  settings.update_timeout = std::chrono::seconds(2);
  start();
  server.on(kManifestPath, {.bytes = reply_with_head("", "{").bytes, .stall = true});
  EXPECT_EQ(check(), refused("Manifesto de atualização inválido."));
  server.on(kManifestPath, kSilence);
  EXPECT_EQ(check(), refused("Servidor de atualizações indisponível."));
}

}  // namespace
}  // namespace vexlo::test
