#include "connector/support/loop.hpp"
#include "live_client/base/sign_errors.hpp"

namespace vexlo::live {
namespace {

using test::failure_of;

TEST(ClientErrors, CarryTheirNameAndThePrefix) {
  EXPECT_EQ(failure_of([] { throw UserOfflineError(); }),
            "UserOfflineError: ZerEraDidi v7.0.1 -> UserOfflineError");
  EXPECT_EQ(failure_of([] { throw UserNotFoundError("ana"); }),
            "UserNotFoundError: ZerEraDidi v7.0.1 -> UserNotFoundError");
  EXPECT_EQ(failure_of([] { throw WebcastBlocked200Error("one", std::string("two")); }),
            "WebcastBlockedError: ZerEraDidi v7.0.1 -> one two");
  EXPECT_EQ(failure_of([] { throw UnexpectedSignatureError(Texts{}); }),
            "UnexpectedSignatureError: ZerEraDidi v7.0.1 -> [SIGN_NOT_200]");
  EXPECT_EQ(failure_of([] { throw std::invalid_argument("plain"); }), "invalid_argument: plain");
}

TEST(SignErrors, FrameTheServersMessageByCharacters) {
  EXPECT_EQ(SignAPIError::format_sign_server_message("  não há créditos na sua key\n"),
            "\n\t|"
            "\n\t+--- SIGN SERVER MESSAGE ----+"
            "\n\t| não há créditos na sua key |"
            "\n\t+----------------------------+");
  EXPECT_EQ(SignAPIError::format_sign_server_message(" "),
            "\n\t|\n\t+ SIGN SERVER MESSAGE +\n\t|  |\n\t+--+");
}

TEST(SignErrors, ReadTheirResponsesHeaders) {
  const auto limited = [](net::Headers headers) {
    return SignatureRateLimitError(
        "", {"Wait %s."}, std::make_shared<net::HttpResponse>(net::HttpResponse{429, headers}));
  };
  const auto full = limited({{"ratelimit-remaining", "30"},
                             {"ratelimit-reset", "4102444800"},
                             {"x-request-id", "log"},
                             {"x-agent-id", "agent"}});
  EXPECT_EQ(full.retry_after(), 30);
  EXPECT_EQ(full.reset_time(), 4102444800);
  EXPECT_EQ(full.log_id(), "log");
  EXPECT_EQ(full.agent_id(), "agent");

  const auto bare = limited({{"RateLimit-Remaining", "1.5"}});
  EXPECT_EQ(bare.retry_after(), std::nullopt);
  EXPECT_THROW(bare.reset_time(), std::out_of_range);
  EXPECT_EQ(SignAPIError(SignAPIError::ErrorReason::CONNECT_ERROR, {}).log_id(), std::nullopt);
}

}  // namespace
}  // namespace vexlo::live
