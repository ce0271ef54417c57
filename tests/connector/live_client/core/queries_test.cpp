#include "connector/live_client/core/client_fixture.hpp"
#include "live_client/core/avatar.hpp"

namespace vexlo::live {
namespace {

using namespace test;
using test::Json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Queries = ClientFixture;

TEST_F(Queries, AskingAboutAnotherStreamerKeepsTheClientsOwn) {
  build("me");
  EXPECT_TRUE(run(client->is_live("@streamer")));
  server.call("set", Json{{"live", false}});
  EXPECT_FALSE(run(client->is_live(kStreamer)));
  EXPECT_EQ(client->unique_id(), "me");
  EXPECT_THROW(run(client->is_live()), UserNotFoundError);
}

TEST_F(Queries, DigitsAreLookedUpOnlyWhenTheyAreSaidToBeAUserId) {
  const std::string digits = std::to_string(kStreamerId);
  build(digits);
  EXPECT_THROW(run(client->is_live()), UserNotFoundError);
  EXPECT_THAT(paths(), ElementsAre("/api-live/user/room/"));
  build(digits + "a", {.is_user_id = true});
  EXPECT_THROW(run(client->is_live()), UserNotFoundError);
  EXPECT_THAT(paths(), ElementsAre("/api-live/user/room/"));

  build(digits, {.is_user_id = true});
  EXPECT_TRUE(run(client->is_live()));
  EXPECT_EQ(client->unique_id(), kStreamer);

  build(digits, {.is_user_id = true});
  enter();
  disconnect();
  EXPECT_EQ(client->unique_id(), kStreamer);
}

TEST_F(Queries, ReadsTheAvatarFromTheProfilePage) {
  EXPECT_EQ(run(client->get_avatar_url()), "https://pictures.invalid/streamer.webp");
  EXPECT_EQ(run(client->get_avatar_url("@a/b?c")), std::nullopt);

  const Json request = server.last_request();
  EXPECT_EQ(request["url"], "/@a%2Fb%3Fc");
  EXPECT_EQ(request["headers"]["accept-language"], "en-US,en;q=0.9");
  EXPECT_FALSE(request["headers"].contains("referer"));
  EXPECT_EQ(client->unique_id(), kStreamer);
}

TEST(Avatar, ComesBackWithThePagesEscapesUndone) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\\u002Fb\\\\u002Fc", "a/b/c"},
      {"?a=1&amp;b&#61;2&#x26;c&equals;&#231;", "?a=1&b=2&c=ç"},
      {"?a&amp;amp;b&c&nothing;&#xD800;", "?a&amp;b&c&nothing;\uFFFD"},
  };
  for (const auto& [written, address] : cases) {
    EXPECT_EQ(find_avatar_url(R"({"avatarLarger":"","avatarLarger":")" + written + "\"}"), address);
  }
}

TEST_F(Queries, ChatGoesToTheLastRoomJoined) {
  const ScopedVariable approved("WHITELIST_AUTHENTICATED_SESSION_ID_HOST",
                                server.url().substr(sizeof "http://" - 1));
  client->web().set_session("session-secret", "useast1a");
  EXPECT_THAT(failure_of(client->send_room_chat("oi")), HasSubstr("Room ID is required"));

  enter();
  disconnect();
  EXPECT_EQ(run(client->send_room_chat("oi"))["message"], "sent");
  EXPECT_THAT(server.last_request()["body"].get<std::string>(), HasSubstr(std::to_string(kRoomId)));
}

}  // namespace
}  // namespace vexlo::live
