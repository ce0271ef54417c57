#include "live_client/push/ws_client.hpp"

#include "connector/live_client/captured_log.hpp"
#include "connector/live_client/messages.hpp"
#include "connector/live_client/stepped_loop.hpp"
#include "connector/support/stand_in.hpp"

namespace vexlo::live {
namespace {

using namespace test;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class PushConnection : public ::testing::Test {
 protected:
  explicit PushConnection(const Json& server_options = Json::object()) : server(server_options) {
    auto& initial = ticket.initial_webcast_response;
    initial = from_text<proto::ProtoMessageFetchResult>(
        "cursor: 'first' is_first: true need_ack: true route_params { key: 'sig' value: 'a/b' }"
        "messages { method: 'Earlier' }");
    initial.set_push_server(server.url("/push").replace(0, 4, "ws"));
  }

  TaskHandle connect() {
    client.emplace(options);
    return loop.spawn(client->connect(ticket, [this](proto::ProtoMessageFetchResult result) {
      cursors.push_back(result.cursor() + ":" + std::to_string(result.messages_size()));
    }));
  }

  /// Connects and waits until the server has seen the entry into the room.
  TaskHandle enter() {
    const std::size_t before = frames("im_enter_room").size();
    TaskHandle connection = connect();
    loop.until([&] { return connection.done() || frames("im_enter_room").size() > before; });
    connection.rethrow_failure();
    return connection;
  }

  void leave(const TaskHandle& connection) {
    EXPECT_EQ(loop.outcome(client->disconnect()), "");
    EXPECT_EQ(loop.outcome(connection), "");
    EXPECT_EQ(client->ws(), nullptr);
  }

  Json frames(const std::string& type) { return server.call("framesOf", type); }
  void push(const Json& fields) { server.call("push.send", Json::array(), fields); }

  Json close_code() {
    loop.until([&] { return server.call("push.closeCodes.length") > 0; });
    return server.call("push.closeCodes.pop");
  }

  StandIn server;
  SteppedLoop loop;
  WebcastOptions options;
  RoomTicket ticket{.room_id = kRoomId, .user_agent = "Browser/1"};
  std::optional<WebcastWSClient> client;
  std::vector<std::string> cursors;
};

TEST_F(PushConnection, EntersTheRoomAcknowledgesAndHandsOnEveryResult) {
  const CapturedLog log;
  const TaskHandle connection = enter();
  // A frame of type "hb" whose payload is no fetch result, and one whose type is "'\n\xff".
  server.call("push.sendBytes", "OgJoYkIB/w==");
  server.call("push.sendBytes", "OgMnCv8=");
  push({{"cursor", "a"}, {"need_ack", true}, {"internal_ext", "ext"}, {"log_id", "9000000000001"}});
  push({{"cursor", "b"}, {"gzip", true}});
  push({{"cursor", "c"}, {"need_ack", true}, {"log_id", 3}});
  loop.until([&] { return frames("ack").size() == 2 && cursors.size() == 4; });
  leave(connection);

  EXPECT_THAT(cursors, ElementsAre("first:1", "a:0", "b:0", "c:0"));
  EXPECT_EQ(server.call("push.frames.at", 0), Json::parse(R"({
    "payload_encoding": "pb", "payload_type": "im_enter_room",
    "payload": {"room_id": "7400000000000000123", "room_tag": "", "live_id": "12",
                "identity": "audience", "cursor": "", "account_type": "0", "enter_unique_id": "0",
                "filter_welcome_msg": "0", "is_anchor_continue_keep_msg": false}})"));
  const Json acks = frames("ack");
  EXPECT_EQ(acks[0]["log_id"], "9000000000001");
  EXPECT_EQ(acks[0]["payload"], "ext");
  EXPECT_EQ(acks[1]["payload"], "-");
  EXPECT_EQ(close_code(), 1000);
  EXPECT_THAT(log.text(),
              AllOf(HasSubstr("Discarded non-msg push frame (type='hb', len=1)"),
                    HasSubstr(R"(Discarded non-msg push frame (type="'\n\udcff", len=0))")));
}

TEST_F(PushConnection, SendsTheRoomAndOnlyTheHostsCookiesWithTheHandshake) {
  ticket.cookies.set({"ttwid", "one", "127.0.0.1"});
  ticket.cookies.set({"foreign", "secret", ".elsewhere.invalid"});
  ticket.cookies.set({"idc", "two", "127.0.0.1"});
  leave(enter());

  const Json request = server.last_request();
  EXPECT_THAT(request["url"].get<std::string>(),
              AllOf(StartsWith("/push?sig=a%2Fb&"), HasSubstr("version_code=180800"),
                    EndsWith("&room_id=7400000000000000123&compress=gzip&version_code=270000")));
  EXPECT_EQ(request["headers"]["cookie"], "ttwid=one; idc=two;");
  EXPECT_EQ(request["headers"]["user-agent"], "Browser/1");
  EXPECT_EQ(request["headers"]["sec-websocket-protocol"], "echo-protocol");
}

TEST_F(PushConnection, TakesTheCallersOptions) {
  options = {.subprotocols = {"a", "b"},
             .base_uri_append_str = "&raw=x y\r\n",
             .base_uri_params = {{"aid", "7"}, {"room_id", "1"}},
             .extra_headers = {{"user-agent", "Mine"}}};
  ticket.process_connect_events = false;
  ticket.compress_ws_events = false;
  leave(enter());

  const Json request = server.last_request();
  EXPECT_THAT(request["url"].get<std::string>(),
              AllOf(HasSubstr("&aid=7&"),
                    EndsWith("&room_id=7400000000000000123&compress=&raw=x%20y%0D%0A")));
  EXPECT_EQ(request["headers"]["user-agent"], "Mine");
  EXPECT_EQ(request["headers"]["sec-websocket-protocol"], "a, b");
  EXPECT_THAT(cursors, ElementsAre("first:0"));

  options.extra_headers = {{"X-One", "a\r\nX-Two: b"}};
  EXPECT_THAT(loop.outcome(connect()), StartsWith("invalid_argument"));
}

TEST_F(PushConnection, BeatsAtTheServersIntervalAndCountsAnewInANewRoomEntry) {
  server.call("set", Json{{"handshakeOptions", "ping-interval=0.02"}});
  const CapturedLog log;
  const TaskHandle connection = enter();
  loop.until([&] { return frames("hb").size() >= 3; });
  push({{"is_first", true}});
  loop.until([&] { return frames("im_enter_room").size() == 2; });
  const std::size_t so_far = frames("hb").size();
  loop.until([&] { return frames("hb").size() >= so_far + 3; });
  leave(connection);

  int expected = 0;
  for (const Json& frame : server.call("push.frames")) {
    if (frame["payload_type"] == "im_enter_room") {
      expected = 1;
    } else {
      EXPECT_EQ(frame["payload"], (Json{{"room_id", std::to_string(kRoomId)},
                                        {"send_packet_seq_id", std::to_string(expected++)}}));
    }
  }
  EXPECT_THAT(log.text(), HasSubstr("Starting ping loop with interval of 0.02 seconds."));
  EXPECT_THAT(log.text(), HasSubstr("Ping loop cancelled."));
}

TEST_F(PushConnection, AnUnusableIntervalLeavesTheConnectionWithoutHeartbeats) {
  for (const char* interval : {"ping-interval=soon", "ping-interval=0"}) {
    server.call("set", Json{{"handshakeOptions", interval}});
    const CapturedLog log;
    leave(enter());
    EXPECT_THAT(log.text(), HasSubstr("Failed to start ping loop!"));
  }
  EXPECT_EQ(frames("hb").size(), 0);

  server.call("set", Json{{"handshakeOptions", "other=1"}});
  const CapturedLog log;
  leave(enter());
  EXPECT_THAT(log.text(), HasSubstr("interval of 5.0 seconds."));
}

TEST_F(PushConnection, OnlyANormalCloseEndsQuietly) {
  options.limits.max_message_bytes = 1000;
  const std::pair<std::function<void()>, const char*> endings[] = {
      {[&] { server.call("push.close", 1000); }, ""},
      {[&] { server.call("push.close", 1001); }, ""},
      {[&] { server.call("push.close"); }, ""},
      {[&] { server.call("push.close", 1011); },
       "ConnectionClosedError: the connection was closed: code 1011"},
      {[&] { server.call("push.drop"); }, "ConnectionClosedError: .*"},
      {[&] { server.call("push.sendBytes", "////"); }, "DecodeError: .*"},
      {[&] {
         push({{"cursor", std::string(2000, 'x')}});
       },
       "ConnectionClosedError: .* a message was too big"},
  };
  for (const auto& [end, expected] : endings) {
    const TaskHandle connection = enter();
    end();
    EXPECT_THAT(loop.outcome(connection), ::testing::MatchesRegex(expected));
    EXPECT_FALSE(client->connected());
  }
}

TEST_F(PushConnection, TellsTikToksRefusalFromOtherAnswers) {
  const std::string blocked =
      "WebcastBlockedError: ZerEraDidi v7.0.1 -> WebSocket rejected by TikTok due to ";
  const std::string rejected = "HandshakeRejectedError: the server rejected the connection: HTTP ";
  const std::pair<Json, std::string> refusals[] = {
      {{{"status", 200}}, blocked + R"("an unknown reason". <- )" + rejected + "200"},
      {{{"status", 400}, {"headers", {{"Handshake-Msg", "bad cursor"}}}},
       blocked + R"("400 Bad Request" with reason "bad cursor" <- )" + rejected + "400"},
      {{{"status", 403}}, rejected + "403"},
  };
  for (const auto& [answer, expected] : refusals) {
    server.answer("/push", answer);
    EXPECT_EQ(loop.outcome(connect()), expected);
  }
  EXPECT_THAT(cursors, ElementsAre());
}

TEST_F(PushConnection, AnOpeningThatHangsEndsByDisconnectCancellationOrDeadline) {
  server.answer("/push", {{"hang", true}, {"repeat", true}});
  const auto opening = [&] {
    const std::size_t before = server.request_count();
    TaskHandle connection = connect();
    loop.until([&] { return server.request_count() > before; });
    return connection;
  };
  options.limits.open_timeout = std::chrono::hours(1);
  leave(opening());

  const TaskHandle cancelled = opening();
  cancelled.cancel();
  EXPECT_EQ(loop.outcome(cancelled), "cancelled");

  options.limits.open_timeout = Seconds(0.05);
  EXPECT_THAT(loop.outcome(connect()), StartsWith("TimeoutError: timeout"));
  EXPECT_THAT(cursors, ElementsAre());
}

TEST_F(PushConnection, CancellingClosesProperly) {
  const TaskHandle connection = enter();
  connection.cancel();
  EXPECT_EQ(loop.outcome(connection), "cancelled");
  EXPECT_EQ(close_code(), 1000);
}

TEST_F(PushConnection, AServerThatStopsReadingCannotHoldTheClient) {
  options.limits.close_timeout = Seconds(0.05);
  const TaskHandle closed = enter();
  server.call("push.stall");
  leave(closed);

  options.limits.write_timeout = Seconds(1);
  const TaskHandle clogged = enter();
  server.call("push.stall");
  const std::string more_than_the_buffers_hold(32 << 20, 'x');
  EXPECT_THAT(loop.outcome(client->send(more_than_the_buffers_hold)), StartsWith("TimeoutError"));
  EXPECT_EQ(loop.outcome(clogged), "TimeoutError: timeout: a message could not be written");
}

class SecurePushConnection : public PushConnection {
 protected:
  SecurePushConnection() : PushConnection({{"tls", true}}) {}
};

TEST_F(SecurePushConnection, AcceptsOnlyATrustedCertificateForTheHost) {
  leave(enter());
  const std::string refused = "ConnectError: could not connect: certificate verify failed";

  options.uri = server.url("/push").replace(0, sizeof "https://127.0.0.1" - 1, "wss://localhost");
  EXPECT_THAT(loop.outcome(connect()), StartsWith(refused));

  options.uri.reset();
  const ScopedVariable system_roots("SSL_CERT_FILE", std::nullopt);
  EXPECT_THAT(loop.outcome(connect()), StartsWith(refused));
}

TEST(PushCookies, AreLoggedMaskedAndSentWhole) {
  const CapturedLog log;
  net::CookieJar cookies;
  cookies.set({"ttwid", "visitor-cookie", "host"});
  cookies.set({"idc", "useast1a", "host"});
  const WebcastWSClient client;
  client.get_ws_cookie_string(cookies);
  EXPECT_THAT(log.text(), EndsWith("an ANONYMOUS TikTok Live WebSocket session. "
                                   "Cookies: ttwid=visitor-******; idc=********;\n"));

  cookies.set({"sessionid", "0123456789ab", "host"});
  EXPECT_THAT(client.get_ws_cookie_string(cookies), EndsWith(" sessionid=0123456789ab;"));
  EXPECT_THAT(log.text(), AllOf(HasSubstr("(Session ID: 01234567****)"), Not(HasSubstr("89ab"))));
}

}  // namespace
}  // namespace vexlo::live
