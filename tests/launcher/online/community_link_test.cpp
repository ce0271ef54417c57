#include "launcher/support/launcher_test.hpp"

namespace vexlo::test {
namespace {

using CommunityLink = LauncherTest;

TEST_F(CommunityLink, IsOpenedInItsNormalForm) {
  const std::pair<const char*, std::string> cases[] = {
      {"https://grupo.example/0123456789", "https://grupo.example/0123456789"},
      {" HTTPS://Grupo.Exampl%65:443/01234\n56789 ", "https://grupo.example/0123456789"},
      {"https:\\grupo.example:08443\\a/../0123456789/%2E",
       "https://grupo.example:8443/0123456789/"},
      {"https://u@x:p:w@grupo.example/é \"?a='b' c#d`e",
       "https://u%40x:p%3Aw@grupo.example/%C3%A9%20%22?a=%27b%27%20c#d%60e"},
  };
  for (const auto& [given, opened] : cases) {
    EXPECT_EQ(invoke("network_open", {{"url", given}}), "null");
    EXPECT_THAT(shell.take_actions(), ElementsAre("link " + opened));
  }

  shell.can_start_programs = false;
  EXPECT_EQ(invoke("network_open", {{"url", cases[0].first}}),
            refused("Não foi possível abrir o WhatsApp ou navegador."));
}

TEST_F(CommunityLink, IsTheOnlyThingOpened) {
  for (const char* url :
       {"", "grupo.example/0123456789", "http://grupo.example/0123456789",
        "file://grupo.example/0123456789", "https://grupo.example/012345678",
        "https://grupo.example/a?0123456789#0123456789", "https://grupo.example/0123456789/..",
        "https://x.grupo.example/0123456789", "https://grupo.example./0123456789",
        "https://grupo.example@evil.example/0123456789",
        "https://evil.example\\@grupo.example/0123456789",
        "https://grupo.example:65536/0123456789"}) {
    EXPECT_EQ(invoke("network_open", {{"url", url}}), refused("Link do Daraz Urureza inválido."))
        << url;
  }
  EXPECT_THAT(shell.take_actions(), IsEmpty());
}

}  // namespace
}  // namespace vexlo::test
