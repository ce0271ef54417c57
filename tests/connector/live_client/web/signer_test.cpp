#include "connector/live_client/web_fixture.hpp"
#include "live_client/base/sign_errors.hpp"
#include "live_client/web/defaults.hpp"
#include "sign_client/sign_url_records.hpp"

namespace vexlo::live {
namespace {

using namespace test;
using ::testing::HasSubstr;

using Signer = WebTest;

constexpr const char* kSignPath = "/webcast/sign_url";

TEST_F(Signer, TakesItsKeyFromTheArgumentThenTheEnvironmentThenTheDefaults) {
  const auto key_sent = [&](const SignerOptions& options) {
    TikTokSigner signer(options);
    run(signer.webcast_sign({.url = "u"}));
    return sent_header("x-api-key");
  };
  EXPECT_EQ(key_sent({}), "(none)");
  web_defaults().tiktok_sign_api_key = "default";
  EXPECT_EQ(key_sent({}), "default");
  const ScopedVariable key("SIGN_API_KEY", "environment");
  EXPECT_EQ(key_sent({}), "environment");
  EXPECT_EQ(key_sent({.sign_api_key = "argument"}), "argument");
  EXPECT_EQ(sent_header("user-agent"), "ZerEraDidi/7.0.1");
}

TEST_F(Signer, SendsTheAddressWithoutItsOldSignature) {
  trust_sign_service();
  const auto result =
      run(web.signer.webcast_sign({.url = "http://t/a?X-Bogus=1&b=2&msToken=3&X-Gnarly=4",
                                   .method = "post",
                                   .payload = "data",
                                   .user_agent = "agent",
                                   .session = {"secret", "idc"}}));

  EXPECT_EQ(sign::text_or_empty(result.signed_url), "http://t/a?b=2&msToken=fresh");
  EXPECT_EQ(sent_header("content-type"), "application/json");
  EXPECT_EQ(tiktok.last_request()["body"],
            R"({"url":"http://t/a?b=2","userAgent":"agent","method":"POST","sessionId":"secret",)"
            R"("ttTargetIdc":"idc","payload":"data","type":"xhr"})");
}

TEST_F(Signer, ASignedRequestTakesTheSignedAddressAndAnyAgentThatCameWithIt) {
  run(web.get(tiktok.url("/a"), {.base_params = false, .sign_url = true}));
  EXPECT_EQ(sent_url(), "/a?msToken=fresh");
  EXPECT_EQ(sent_header("user-agent"), "Signed/1.0");

  tiktok.answer(kSignPath,
                {{"body", R"({"code":0,"response":{"signedUrl":"http://other.test/?msToken"}})"}});
  const auto request = run(web.build_request("GET", tiktok.url("/a"), {.sign_url = true}));
  EXPECT_EQ(request.headers.get("User-Agent"), web.headers.get("User-Agent"));
  EXPECT_EQ(request.headers.get("Cookie"), std::nullopt);
}

TEST_F(Signer, TellsUnusableAnswersApart) {
  const struct {
    int status;
    const char* body;
    const char* error;
    const char* text;
  } cases[]{
      {500, "{}", "UnexpectedSignatureError", "[SIGN_NOT_200] Failed to parse response from"},
      {200, "[]", "UnexpectedSignatureError", "[SIGN_NOT_200] Failed to sign a request due to an"},
      {200, "{}", "UnexpectedSignatureError",
       "[SIGN_NOT_200] Failed to sign a request due to an error. <- RecordError: The key 'code'"},
      {200, R"({"code":403.9,"message":"pay","response":null})", "PremiumEndpointError",
       "[PREMIUM_ENDPOINT] You do not have permission from the signature provider to sign this "
       "URL. \n\t|\n\t+ SIGN SERVER MESSAGE +\n\t| pay |"},
      {200, R"({"code":0,"response":"text"})", "SignatureMissingTokensError",
       "[EMPTY_PAYLOAD] Missing response data object!"},
      {200, R"({"code":0})", "SignatureMissingTokensError", "[EMPTY_PAYLOAD] Missing signed_url"},
      {200, R"({"code":0,"response":{"signedUrl":"u"}})", "SignatureMissingTokensError",
       "[EMPTY_PAYLOAD] Failed to sign a request due to missing tokens in response!"},
  };
  for (const auto& [status, body, error, text] : cases) {
    tiktok.answer(kSignPath, {{"status", status}, {"body", body}});
    EXPECT_THAT(failure_of(web.signer.webcast_sign({.url = "u"})), FailsWith(error, text));
  }
}

TEST_F(Signer, AFailureCarriesTheAnswerAndTheRequestItAnswers) {
  const std::pair<int, Json> answers[] = {
      {500, {{"status", 500}, {"headers", {{"X-Request-Id", "log-9"}}}}},
      {200, {{"body", R"({"code":403})"}, {"headers", {{"x-request-id", "log-9"}}}}},
      {200, {{"body", R"({"code":0})"}, {"headers", {{"X-REQUEST-ID", "log-9"}}}}},
  };
  for (const auto& [status, answer] : answers) {
    tiktok.answer(kSignPath, answer);
    try {
      run(web.signer.webcast_sign({.url = "u"}));
      ADD_FAILURE();
    } catch (const SignAPIError& failure) {
      const net::HttpResponse& response = *failure.response();
      EXPECT_EQ(response.status, status);
      EXPECT_EQ(failure.log_id(), "log-9");
      EXPECT_EQ(failure.agent_id(), std::nullopt);
      ASSERT_TRUE(response.request.has_value());
      EXPECT_EQ(response.request->method, "POST");
      EXPECT_EQ(response.request->url, kSignPath);
    }
  }
}

TEST_F(Signer, SendsNothingForAnUnknownMethodOrAnUntrustedSession) {
  EXPECT_THAT(failure_of(web.signer.webcast_sign({.url = "u", .method = "TRACE"})),
              HasSubstr("due to an error. <- RecordError"));
  EXPECT_THAT(failure_of(web.signer.webcast_sign({.url = "u", .session = {"secret", "idc"}})),
              HasSubstr("<- AuthenticatedWebSocketConnectionError"));
  EXPECT_EQ(tiktok.request_count(), 0);
}

}  // namespace
}  // namespace vexlo::live
