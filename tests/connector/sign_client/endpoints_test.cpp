#include "sign_client/endpoints.hpp"

#include "connector/support/loop.hpp"
#include "connector/support/stand_in.hpp"

namespace vexlo::sign {
namespace {

using namespace test;

TEST(SignClient, SendsTheGivenFetchArgumentsWithItsOwnKeyAndCookies) {
  StandIn service;
  AuthenticatedClient client({.base_url = service.url("/"), .cookies = {{"a", "1"}}},
                             {.token = "key"});

  run(client.send(fetch_webcast_url::_get_kwargs({.client_query = "me",
                                                  .unique_id = "a&b",
                                                  .cursor = "",
                                                  .client_enter = false,
                                                  .country = SoaxProxyRegion::PL,
                                                  .x_oauth_token = "token"})));

  const Json request = service.last_request();
  EXPECT_EQ(request["url"],
            "/webcast/fetch?client=me&unique_id=a%26b&cursor=&client_enter=false&country=PL");
  EXPECT_EQ(request["headers"]["authorization"], "Bearer key");
  EXPECT_EQ(request["headers"]["cookie"], "a=1");
  EXPECT_EQ(request["headers"]["x-oauth-token"], "token");
  EXPECT_FALSE(request["headers"].contains("x-cookie-header"));
}

TEST(SignClient, ReadsOnlyASuccessfulReplyAndRaisesForOthersWhenAsked) {
  using fetch_webcast_url::read_reply;
  const Client lenient({});
  EXPECT_TRUE(std::holds_alternative<Uint8Array>(*read_reply(lenient, {200, {}, "{}"}).parsed));
  EXPECT_EQ(std::get<Json>(*read_reply(lenient, {200, {}, "[1]"}).parsed), Json::array({1}));

  const auto refused = read_reply(lenient, {520, {}, "busy"});
  EXPECT_EQ(refused.status_code, 520);
  EXPECT_EQ(refused.content, "busy");
  EXPECT_FALSE(refused.parsed.has_value());
  EXPECT_THROW(read_reply(Client({.raise_on_unexpected_status = true}), {520}), UnexpectedStatus);
}

}  // namespace
}  // namespace vexlo::sign
