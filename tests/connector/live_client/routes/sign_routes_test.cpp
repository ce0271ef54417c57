#include "connector/live_client/web_fixture.hpp"
#include "connector/support/log_capture.hpp"
#include "live_client/proto/schema.hpp"
#include "live_client/web/defaults.hpp"
#include "net/url.hpp"

namespace vexlo::live {
namespace {

using namespace test;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using enum WebcastPlatform;

class SignedFetch : public WebTest {
 protected:
  std::string failure_for(const Json& answer) {
    tiktok.answer("/webcast/fetch", answer);
    return failure_of(web.fetch_signed_websocket(WEB));
  }
};

TEST_F(SignedFetch, GetsTheStartDataAndItsCookiesAnonymously) {
  const LogCapture log;
  web.params.set("room_id", "123");
  web.cookies.set({"ttwid", "stale", "elsewhere.test"});

  EXPECT_EQ(run(web.fetch_signed_websocket(WEB)).cursor(), "cursor-1");

  EXPECT_EQ(sent_url(), "/webcast/fetch?client=vexlo-conector&room_id=123&user_agent=" +
                            net::percent_encode(*web.headers.get("User-Agent")) +
                            "&client_enter=true&platform=web&tt_target_idc=useast1a");
  EXPECT_EQ(sent_header("cookie"), "(none)");
  EXPECT_EQ(web.cookies.get("ttwid"), "visitor-cookie-value");
  EXPECT_TRUE(log.has(R"(Status: 200 - Agent ID: "N/A" - Log ID: log-1 - Log Code: None <->)"));
  EXPECT_FALSE(log.has("WARNING"));
}

TEST_F(SignedFetch, SendsASessionOnlyToTheApprovedHostInUse) {
  const std::string refused = "AuthenticatedWebSocketConnectionError";
  EXPECT_THAT(failure_of(web.fetch_signed_websocket(MOBILE)),
              StartsWith("invalid_argument: Mobile platform requires"));
  web.set_session("secret");
  EXPECT_THAT(failure_of(web.fetch_signed_websocket(WEB)),
              FailsWith(refused, "[AUTHENTICATED_WS] For your safety, this request has been"));

  web_defaults().tiktok_sign_url = "https://default.test";
  trust.emplace(kWhitelist, "default.test");
  EXPECT_THAT(failure_of(web.fetch_signed_websocket(WEB)),
              FailsWith(refused, "[AUTHENTICATED_WS] The host 'default.test' you set in"));
  EXPECT_EQ(tiktok.request_count(), 0);

  const LogCapture log;
  trust_sign_service();
  run(web.fetch_signed_websocket(MOBILE, 7, {.tt_target_idc = "alisg"}));
  EXPECT_THAT(sent_url(), HasSubstr("&room_id=7&"));
  EXPECT_THAT(sent_url(), EndsWith("&platform=mobile&session_id=secret&tt_target_idc=alisg"));
  EXPECT_TRUE(log.has("This is a risky operation."));
  EXPECT_FALSE(log.has("secret"));
}

TEST_F(SignedFetch, ReportsARateLimitWhateverComesWithIt) {
  const std::string error = "SignatureRateLimitError: ZerEraDidi v7.0.1 -> [RATE_LIMIT] ";
  const Json full{{"status", 429},
                  {"headers", {{"RateLimit-Remaining", "30"}}},
                  {"json", {{"message", "slow down"}, {"limit_label", "%s {} %n"}}}};
  const std::string text = "(%s {} %n) Too many connections started, try again in 30 seconds.";
  EXPECT_EQ(failure_for(full),
            error + text + " " + SignAPIError::format_sign_server_message("slow down"));

  const ScopedVariable quiet("SIGN_SERVER_MESSAGE_DISABLED", "1");
  EXPECT_EQ(failure_for(full), error + text);
  for (const char* body : {"", "<html>", "[1]"}) {
    EXPECT_EQ(failure_for({{"status", 429}, {"body", body}}),
              error + "Too many connections started, try again in a few seconds.");
  }
}

TEST_F(SignedFetch, ReportsOtherRefusalsAndLeavesTheJarAlone) {
  const Json cookie{{"X-Set-TT-Cookie", "a=1"}};
  EXPECT_THAT(failure_for({{"status", 500}, {"headers", cookie}}),
              FailsWith("SignAPIError", "[EMPTY_PAYLOAD] Sign API returned an empty request."));
  EXPECT_THAT(failure_for({{"status", 403}, {"headers", cookie}, {"body", R"({"b":"é","a":1})"}}),
              FailsWith("SignAPIError",
                        "[SIGN_NOT_200] Failed request to Sign API with status code 403 and the "
                        "following payload:\n{\n  \"b\": \"\\u00e9\",\n  \"a\": 1\n}"));
  EXPECT_THAT(failure_for({{"status", 502}, {"base64", "PP8+"}}), EndsWith(":\n\"<\uFFFD>\""));
  EXPECT_THAT(failure_for({{"body", "data"}}),
              FailsWith("SignAPIError", "[EMPTY_COOKIES] Sign server did not return cookies!"));
  EXPECT_EQ(web.cookies.header(), "tt-target-idc=useast1a");

  EXPECT_THAT(failure_for({{"base64", "//8="}, {"headers", cookie}}), StartsWith("DecodeError"));
}

TEST_F(SignedFetch, NamesAnUnreachableSlowOrUnconfiguredService) {
  const auto failure_with = [](const SignerOptions& signer) {
    TikTokWebClient client({.signer = signer});
    return failure_of(client.fetch_signed_websocket(WEB));
  };
  EXPECT_THAT(failure_with({.sign_api_base = "http://127.0.0.1:1"}),
              FailsWith("SignAPIError",
                        "[CONNECT_ERROR] Failed to connect to the sign server due to an "
                        "ConnectError! <- ConnectError"));
  tiktok.answer("/webcast/fetch", {{"hang", true}});
  EXPECT_THAT(failure_with({.http = {.timeout = Seconds(0.05)}}), StartsWith("TimeoutError"));
  const ScopedVariable unset("SIGN_API_URL", std::nullopt);
  EXPECT_THAT(failure_with({}), HasSubstr("SIGN_API_URL"));
}

using RoomChat = WebTest;

TEST_F(RoomChat, NeedsASessionItsApprovalAndARoom) {
  EXPECT_THAT(failure_of(web.send_room_chat("oi")), HasSubstr("Session ID required"));
  web.cookies.remove("tt-target-idc");
  web.set_session("secret");
  EXPECT_THAT(failure_of(web.send_room_chat("oi")), HasSubstr("Target IDC must be passed"));
  web.set_session("secret", "idc");
  EXPECT_THROW(run(web.send_room_chat("oi")), AuthenticatedWebSocketConnectionError);
  trust_sign_service();
  EXPECT_THAT(failure_of(web.send_room_chat("oi")), HasSubstr("Room ID is required"));
  EXPECT_THROW(run(web.send_room_chat("oi", "1", {"a\r\nb"})), std::invalid_argument);
  EXPECT_EQ(tiktok.request_count(), 0);
}

TEST_F(RoomChat, PostsTheMessageAndPassesTheOutcomeOn) {
  trust_sign_service();
  web.set_session("secret");
  web.params.set("room_id", "123");

  EXPECT_EQ(run(web.send_room_chat("olá")).dump(),
            R"({"code":200,"message":"sent","data":{"id":1}})");
  EXPECT_EQ(tiktok.last_request()["body"], R"({"content":"olá","targetRoomId":"123"})");
  EXPECT_EQ(sent_header("x-cookie-header"), "sessionid=secret; tt-target-idc=useast1a");

  tiktok.answer("/webcast/chat", {{"status", 403}});
  EXPECT_EQ(run(web.send_room_chat("oi")).dump(), R"({"code":403,"message":"","data":null})");
  tiktok.answer("/webcast/chat", {{"body", R"({"code":200.5,"message":null})"}});
  EXPECT_EQ(run(web.send_room_chat("oi")).dump(), R"({"code":200,"message":null,"data":null})");
  tiktok.answer("/webcast/chat", {{"body", "{}"}});
  EXPECT_THAT(failure_of(web.send_room_chat("oi")), StartsWith("RecordError"));
}

}  // namespace
}  // namespace vexlo::live
