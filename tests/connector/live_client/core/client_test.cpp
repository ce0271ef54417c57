#include "connector/live_client/core/client_fixture.hpp"

#include <boost/asio/ip/tcp.hpp>

namespace vexlo::live {
namespace {

using namespace test;
using test::Json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kLivePage = "/@streamer/live";
constexpr const char* kRoomApi = "/api-live/user/room/";
constexpr const char* kLiveCheck = "/webcast/room/check_alive/";
constexpr const char* kStartData = "/webcast/fetch";

using Client = ClientFixture;

TEST_F(Client, CleansTheUniqueId) {
  const std::pair<std::string, std::string> cases[] = {
      {" @ana\n", "ana"}, {"@@ana", "@ana"}, {"a@na", "ana"}, {server.url("/@ana/live"), "ana"}};
  for (const auto& [given, cleaned] : cases) {
    EXPECT_EQ(ZerEraDidiClient::parse_unique_id(given), cleaned);
  }
  EXPECT_EQ(ZerEraDidiClient(12345).unique_id(), "12345");
  EXPECT_EQ(server.request_count(), 0);
}

TEST_F(Client, JoinsLeavesAndJoinsAgain) {
  server.call("set", Json{{"startData", {{"messages", Json::array({comment()})}}}});
  std::optional<ConnectEvent> connected;
  client->on<ConnectEvent>([&](const ConnectEvent& event) { connected = event; });
  const TaskHandle connection = enter({.fetch_room_info = true, .fetch_gift_info = true});

  EXPECT_EQ(connected, ConnectEvent(kStreamer, kRoomId));
  EXPECT_EQ(client->room_id(), kRoomId);
  EXPECT_EQ(client->room_info()->at("id_str"), std::to_string(kRoomId));
  EXPECT_EQ(client->gift_info()->at("gifts").size(), 1);
  EXPECT_THAT(server.last_request()["headers"]["cookie"].get<std::string>(),
              HasSubstr("ttwid=visitor-cookie-value;"));
  EXPECT_EQ(server.call("requestsTo", kLiveCheck)[0]["query"]["referer"], server.url(kLivePage));
  EXPECT_THROW(start(), AlreadyConnectedError);
  EXPECT_THAT(paths(), ElementsAre(kLivePage, kLiveCheck, "/webcast/room/info/",
                                   "/webcast/gift/list/", kStartData, "/push"));

  disconnect();
  EXPECT_TRUE(connection.done());
  EXPECT_THAT(events, ElementsAre("ConnectEvent", "CommentEvent", "DisconnectEvent"));
  EXPECT_FALSE(client->room_id() || client->room_info() || client->gift_info());

  events.clear();
  enter({.process_connect_events = false, .fetch_live_check = false, .room_id = kRoomId});
  disconnect();
  EXPECT_THAT(paths(), ElementsAre(kStartData, "/push"));
  EXPECT_THAT(events, ElementsAre("ConnectEvent", "DisconnectEvent"));
}

TEST_F(Client, AsksTheApiOnlyWhenThePageSaysNothing) {
  server.answer(kLivePage, {{"body", "a challenge in place of the page"}});
  enter();
  disconnect();
  EXPECT_THAT(paths(), ElementsAre(kLivePage, kRoomApi, kLiveCheck, kStartData, "/push"));

  server.call("set", Json{{"live", false}});
  EXPECT_THROW(start(), UserOfflineError);
  EXPECT_THAT(paths(), ElementsAre(kLivePage));
  EXPECT_THROW(start({.room_id = kRoomId}), UserOfflineError);
  EXPECT_THAT(paths(), ElementsAre(kLiveCheck));
}

TEST_F(Client, TheApisErrorCarriesThePagesAsItsCause) {
  build("nobody");
  server.answer("/@nobody/live", {{"body", "nothing"}});
  try {
    start();
    FAIL();
  } catch (const UserNotFoundError& error) {
    EXPECT_THROW(std::rethrow_exception(error.cause()), FailedParseRoomIdError);
  }
}

TEST_F(Client, ACancelledLookupIsNoReasonToAskTheApi) {
  server.answer(kLivePage, {{"hang", true}});
  EXPECT_TRUE(ends_cancelled(client->connect(), [&] { return server.request_count() > 0; }));
  EXPECT_THAT(paths(), ElementsAre(kLivePage));
}

TEST_F(Client, DisconnectsByItselfAfterTheResultInWhichTheLiveEnds) {
  const TaskHandle connection = enter();
  server.call("push.send", Json{server.call("messages.control", "STREAM_ENDED"), comment()});

  EXPECT_EQ(loop.outcome(connection), "");
  EXPECT_THAT(events,
              ElementsAre("ConnectEvent", "LiveEndEvent", "CommentEvent", "DisconnectEvent"));
  EXPECT_EQ(client->room_id(), std::nullopt);
}

TEST_F(Client, AConnectionThatFailsEndsWithoutADisconnectEvent) {
  client->on<CommentEvent>([](const CommentEvent&) { throw std::domain_error("boom"); });
  const TaskHandle connection = enter();
  server.call("push.send", Json::array({comment()}));

  EXPECT_EQ(loop.outcome(connection), "domain_error: boom");
  EXPECT_FALSE(client->connected());
  disconnect();
  EXPECT_THAT(events, ElementsAre("ConnectEvent", "CommentEvent"));
}

TEST_F(Client, DisconnectGivesUpAnOpening) {
  build(kStreamer, {.ws_kwargs = {.limits = {.open_timeout = std::chrono::hours(1)}}});
  server.answer("/push", {{"hang", true}});
  const TaskHandle connection = start();
  loop.until([&] { return server.last_request()["path"] == "/push"; });
  disconnect();
  EXPECT_EQ(loop.outcome(connection), "");
}

TEST_F(Client, DisconnectStopsTheVideoEvenAfterACancelledConnection) {
  const TaskHandle connection = enter({.fetch_room_info = true});
  auto& video = client->web().fetch_video_data;
  video.start("-", *client->room_info(), {.output_format = "null"});
  loop.until([&] { return server.last_request()["path"] == "/video.flv"; });
  ASSERT_TRUE(video.is_recording());

  connection.cancel();
  EXPECT_EQ(loop.outcome(client->disconnect()), "cancelled");
  loop.until([&] { return !video.is_recording(); });
  EXPECT_THAT(events, ElementsAre("ConnectEvent"));
}

class ProxiedClient : public ClientFixture {
 protected:
  ProxiedClient() : ClientFixture({{"tls", true}}) {}

  void build_through(const net::Proxy& proxy) {
    build(kStreamer, {.web_proxy = proxy, .ws_proxy = proxy});
  }
};

TEST_F(ProxiedClient, ALiveFlowsThroughEachKindOfProxy) {
  for (const char* scheme : {"http", "socks4", "socks5"}) {
    for (const bool with_credentials : {false, true}) {
      const std::string address = server.start_proxy(scheme, with_credentials);
      SCOPED_TRACE(address);
      build_through(net::Proxy::parse(address));
      enter();
      server.call("push.send", Json::array({comment()}), Json{{"gzip", true}});
      loop.until([&] { return events.size() == 2; });
      disconnect();

      EXPECT_THAT(events, ElementsAre("ConnectEvent", "CommentEvent", "DisconnectEvent"));
      EXPECT_EQ(server.call("requestsTo", kLivePage).back()["peer"], kProxyPeer);
      EXPECT_EQ(server.call("requestsTo", "/push").back()["peer"], kProxyPeer);
    }
  }
}

TEST_F(ProxiedClient, TakesTheWebProxyFromEitherPlaceButNotBoth) {
  const net::Proxy proxy = net::Proxy::parse(server.start_proxy("socks5"));
  build(kStreamer, {.web_kwargs = {.web_proxy = proxy}});
  EXPECT_TRUE(run(client->is_live()));
  EXPECT_EQ(server.last_request()["peer"], kProxyPeer);
  EXPECT_THROW(
      ZerEraDidiClient(kStreamer, {.web_proxy = proxy, .web_kwargs = {.web_proxy = proxy}}),
      std::invalid_argument);
}

TEST_F(ProxiedClient, AnUnusableProxyFailsClearlyAndLeavesTheClientUsable) {
  net::Proxy wrong_password = net::Proxy::parse(server.start_proxy("http", true));
  wrong_password.password = "wrong";
  // The system completes the connections of a listener that never accepts them, and none answers.
  asio::io_context idle;
  const asio::ip::tcp::acceptor silent(idle, {asio::ip::make_address("127.0.0.1"), 0});
  const net::Proxy silent_proxy{net::ProxyType::kSocks5, "127.0.0.1",
                                silent.local_endpoint().port()};
  const std::pair<net::Proxy, const char*> cases[] = {
      {wrong_password, "ConnectError: could not connect: the proxy refused with status 40"},
      {net::Proxy::parse("socks5://127.0.0.1:1"),
       "ConnectError: could not connect: the proxy is unreachable"},
      {silent_proxy, "TimeoutError: timeout: neither the proxy nor the server behind it"},
      {net::Proxy::parse("socks5h://127.0.0.1:1"), "invalid_argument: Only an http"},
  };
  // Through a proxy only its own time limit counts.
  const net::WebSocketLimits limits{.open_timeout = std::chrono::hours(1),
                                    .proxy_conn_timeout = Seconds(0.3)};
  for (const auto& [proxy, expected] : cases) {
    build(kStreamer, {.ws_proxy = proxy, .ws_kwargs = {.limits = limits}});
    EXPECT_THAT(loop.outcome(start()), StartsWith(expected));
    EXPECT_TRUE(run(client->is_live()));
  }
}

}  // namespace
}  // namespace vexlo::live
