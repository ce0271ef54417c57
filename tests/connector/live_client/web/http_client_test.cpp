#include "connector/live_client/web_fixture.hpp"
#include "connector/support/log_capture.hpp"
#include "live_client/web/defaults.hpp"

namespace vexlo::live {
namespace {

using namespace test;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

using WebClient = WebTest;

TEST_F(WebClient, LaysOwnAndExtraParametersOverTheDefaultsWithAFreshDeviceId) {
  web.params = {{"a", "1"}, {"b", "1"}};
  run(web.get(tiktok.url("/x?c=2&a=2"),
              {.extra_params = {{"c", "3,4"}, {"d", "3"}}, .extra_headers = {{"accept", "mine"}}}));
  EXPECT_THAT(sent_url(), MatchesRegex(R"(/x\?a=2&b=1&device_id=[0-9]{20}&c=3,4&d=3)"));
  EXPECT_EQ(sent_header("accept"), "mine");
  EXPECT_EQ(sent_header("user-agent"), web.headers.get("User-Agent"));

  const auto device_id = web.params.get("device_id");
  run(web.get(tiktok.url("/x"), {.base_params = false, .base_headers = false}));
  EXPECT_EQ(sent_url(), "/x");
  EXPECT_EQ(sent_header("user-agent"), "(none)");
  EXPECT_NE(web.params.get("device_id"), device_id);
}

TEST_F(WebClient, KeepsCookiesForTikTokAlone) {
  web.set_session("secret", "alisg");
  tiktok.answer("/x", {{"headers", {{"Set-Cookie", "fresh=1"}}}});
  run(web.get(tiktok.url("/x")));
  run(web.get(tiktok.url("/x")));
  EXPECT_EQ(sent_header("cookie"),
            "sessionid=secret; sessionid_ss=secret; sid_tt=secret; tt-target-idc=alisg; fresh=1");

  const auto elsewhere = run(web.build_request("GET", "http://pictures.test/a", {}));
  EXPECT_EQ(elsewhere.headers.get("Cookie"), std::nullopt);
  EXPECT_THROW(web.set_session("x\r\nHost: y"), std::invalid_argument);
}

TEST_F(WebClient, StoresCookiesForTheOriginsDomainAndTlsOnly) {
  web_defaults().tiktok_app_url = "https://www.site.test";
  const TikTokHTTPClient client;
  EXPECT_EQ(client.cookies.for_url("wss://push.site.test/").header(), "tt-target-idc=useast1a");
  EXPECT_TRUE(client.cookies.for_url("http://www.site.test/").empty());
}

TEST_F(WebClient, UsesItsProxyUntilItIsClosed) {
  TikTokWebClient proxied({.web_proxy = net::Proxy::parse(tiktok.start_proxy("http", true))});
  EXPECT_TRUE(run(proxied.fetch_is_live(kRoomId)));
  EXPECT_EQ(tiktok.last_request()["peer"], kProxyPeer);

  proxied.close();
  EXPECT_THAT(failure_of(proxied.get(tiktok.url())), HasSubstr("closed"));
}

TEST_F(WebClient, WarnsAboutDeprecatedNamesUnlessToldNotTo) {
  const LogCapture log;
  EXPECT_EQ(&web.fetch_image(), &web.fetch_image_data);
  const ScopedVariable quiet("SEND_DEPRECATION_WARNINGS", "false");
  EXPECT_EQ(&web.fetch_video(), &web.fetch_video_data);

  EXPECT_TRUE(log.has("Please use 'fetch_image_data' instead."));
  EXPECT_FALSE(log.has("fetch_video"));
}

}  // namespace
}  // namespace vexlo::live
