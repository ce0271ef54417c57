#include "live_client/push/ws_utils.hpp"

#include <gmock/gmock.h>

#include <sstream>

#include "connector/live_client/gzipped.hpp"
#include "connector/live_client/messages.hpp"
#include "live_client/base/errors.hpp"

namespace vexlo::live {
namespace {

using test::encoded;
using test::from_text;
using test::gzipped;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using Result = proto::ProtoMessageFetchResult;

std::string address(const std::string& result, const net::Params& base = {}) {
  return build_webcast_uri(proto::decode<Result>(encoded<Result>(result)), base, "&v=1");
}

proto::WebcastPushFrame frame(const std::string& payload, std::vector<std::string> compressions) {
  proto::WebcastPushFrame built;
  built.set_payload(payload);
  for (const std::string& compression : compressions) {
    *built.add_headers() =
        from_text<proto::KeyValue>("key: 'compress_type' value: '" + compression + "'");
  }
  return built;
}

TEST(PushAddress, KeepsTheWireOrderAndLetsBaseParametersWin) {
  EXPECT_EQ(address("cursor: 'c' push_server: 'wss://push/im' route_params ["
                    "{ key: 'z1' value: 'a/b ç' }, { key: 'r2' value: '' },"
                    "{ key: 'r3' value: 'x' }, { key: 'a4' value: '~' }]",
                    {{"aid", "1988"}, {"r3", "z/"}, {"compress", ""}}),
            "wss://push/im?z1=a%2Fb%20%C3%A7&r3=z/&a4=~&aid=1988&compress=&v=1");
}

TEST(PushAddress, NamesTheFirstMissingPiece) {
  EXPECT_THROW(address("push_server: 'wss://push' route_params { key: 'a' }"),
               InitialCursorMissingError);
  EXPECT_THAT(
      [] { address("cursor: 'c'"); },
      ThrowsMessage<WebsocketURLMissingError>(EndsWith("No websocket URL received from TikTok.")));
  EXPECT_THAT([] { address("cursor: 'c' push_server: 'wss://push'"); },
              ThrowsMessage<WebsocketURLMissingError>(EndsWith("Websocket parameters missing.")));
}

TEST(PushFrame, FollowsTheFirstCompressionHeader) {
  const std::string long_text(100'000, 'x');
  const std::string first = encoded<Result>("cursor: 'c'");
  const std::string second = encoded<Result>("internal_ext: '" + long_text + "'");
  std::ostringstream log;
  Logger logger(&log);

  for (const auto& item : {frame(first + second, {}), frame(first + second, {"none", "gzip"}),
                           frame(gzipped(first + second), {"gzip", "none"}),
                           frame(gzipped(first) + gzipped(second), {"gzip"})}) {
    const Result result = extract_webcast_response_message(item, logger);
    EXPECT_EQ(result.cursor(), "c");
    EXPECT_TRUE(result.internal_ext() == long_text);
  }
  EXPECT_EQ(log.str(), "");

  EXPECT_EQ(extract_webcast_response_message(frame(first, {"GZIP"}), logger).cursor(), "c");
  EXPECT_THAT(log.str(), HasSubstr("Unknown compression type: GZIP"));
}

TEST(PushFrame, RefusesBrokenAndOversizedGzip) {
  const std::string whole = gzipped(encoded<Result>("cursor: 'some text'"));
  std::string wrong_checksum = whole;
  wrong_checksum[whole.size() - 6] ^= 1;
  Result huge;
  huge.mutable_cursor()->resize(9 << 20);

  for (const std::string& payload :
       {std::string("not gzip"), whole.substr(0, whole.size() - 1), wrong_checksum, whole + "tail",
        gzipped("\xff\xff"), gzipped(huge.SerializeAsString())}) {
    EXPECT_THROW(extract_webcast_response_message(frame(payload, {"gzip"})), proto::DecodeError);
  }
}

TEST(HandshakeOptions, AreReadAsACookieString) {
  EXPECT_EQ(extract_websocket_options(
                {{"handshake-options", R"(ping-interval=10; mode="fast"; path=/)"}}),
            (net::Params{{"ping-interval", "10"}, {"mode", "fast"}}));
  EXPECT_TRUE(extract_websocket_options({}).empty());
}

}  // namespace
}  // namespace vexlo::live
