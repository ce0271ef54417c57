#include <gmock/gmock.h>

#include "sign_client/room_records.hpp"
#include "sign_client/sign_url_records.hpp"

namespace vexlo::sign {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

template <class T>
std::string rewritten(const char* json) {
  return T::from_dict(Json::parse(json)).to_dict().dump();
}

TEST(Record, WritesEveryValueButTheAbsentOne) {
  const SignTikTokUrlBody body{.url = "u",
                               .user_agent = nullptr,
                               .method = SignTikTokUrlBodyMethod::GET,
                               .ttwid = UNSET,
                               .payload = "",
                               .type_ = SignTikTokUrlBodyType::XHR,
                               .include_verify_fp = false};
  EXPECT_EQ(body.to_dict().dump(),
            R"({"url":"u","userAgent":null,"method":"GET","payload":"","type":"xhr",)"
            R"("includeVerifyFp":false})");
}

TEST(Record, AClosedOneOrdersItsKeysKeepsPlainValuesAndDropsTheRest) {
  EXPECT_EQ(rewritten<SignTikTokUrlBody>(R"({"includeBrowserParams":"yes","x":1,"url":2})"),
            R"({"url":2,"includeBrowserParams":"yes"})");
  EXPECT_EQ(rewritten<JSONResponse>(R"({"response":1,"message":null,"code":403.5})"),
            R"({"code":403.5,"message":null})");
  EXPECT_EQ(rewritten<WebcastRoomChatPayloadV1>(
                R"({"roomId":6,"ttTargetIdc":5,"sessionId":4,"targetUniqueId":3,)"
                R"("targetRoomId":2,"content":1})"),
            R"({"content":1,"targetRoomId":2,"targetUniqueId":3,"sessionId":4,)"
            R"("ttTargetIdc":5,"roomId":6})");
}

TEST(Record, AnOpenOneWritesUnknownKeysFirst) {
  EXPECT_EQ(rewritten<SignTikTokUrlResponse>(
                R"({"code":0,"response":{"cookies":[{"b":1,"a":"2"}],"tokens":{},)"
                R"("signedUrl":"s","extra":[1]}})"),
            R"({"code":0,"response":{"extra":[1],"signedUrl":"s","tokens":{},)"
            R"("cookies":[{"b":1,"a":"2"}]}})");
}

TEST(Record, AccessByKeyNeverReachesAField) {
  ProxySignResult result{.signed_url = "field"};
  EXPECT_FALSE(result.contains("signedUrl"));
  EXPECT_THROW(result.at("signedUrl"), RecordError);
  EXPECT_THROW(result.erase("signedUrl"), RecordError);

  result.set("signedUrl", "extra");
  result.set("other", 1);
  EXPECT_EQ(result.at("signedUrl"), "extra");
  EXPECT_EQ(result.to_dict().dump(), R"({"signedUrl":"field","other":1})");
  result.erase("signedUrl");
  EXPECT_THAT(result.additional_keys(), ElementsAre("other"));
}

TEST(Record, RefusesMissingKeysUnknownMembersAndWrongTypes) {
  EXPECT_THAT([] { rewritten<SignTikTokUrlBody>("{}"); },
              ThrowsMessage<RecordError>(HasSubstr("'url'")));
  for (const char* json : {R"({"url":"u","method":"get"})", R"({"url":"u","type":null})", "[]"}) {
    EXPECT_THROW(rewritten<SignTikTokUrlBody>(json), RecordError) << json;
  }
  for (const char* json :
       {R"({"tokens":null})", R"({"tokens":"a"})", R"({"cookies":3})", R"({"cookies":["a"]})"}) {
    EXPECT_THROW(rewritten<ProxySignResult>(json), RecordError) << json;
  }
  EXPECT_EQ(rewritten<ProxySignResult>(R"({"tokens":"","cookies":["",{},[]]})"),
            R"({"tokens":{},"cookies":[{},{},{}]})");
  EXPECT_EQ(rewritten<ProxySignResult>(R"({"requestHeaders":[],"cookies":""})"),
            R"({"requestHeaders":{},"cookies":[]})");
  EXPECT_EQ(rewritten<ProxySignResult>(R"({"cookies":{}})"), R"({"cookies":[]})");
}

}  // namespace
}  // namespace vexlo::sign
