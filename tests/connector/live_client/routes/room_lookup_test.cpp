#include "connector/live_client/web_fixture.hpp"

namespace vexlo::live {
namespace {

using namespace test;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;

using RoomLookup = WebTest;

constexpr const char* kUserRoomPath = "/api-live/user/room/";
constexpr const char* kAlivePath = "/webcast/room/check_alive/";

std::string page(const std::string& state) {
  return R"(<p><script id="SIGI_STATE" type="application/json">)" + state + "</script>";
}

std::string page_of_user(const std::string& user) {
  return page(R"({"LiveRoom":{"liveRoomUserInfo":{"user":)" + user + "}}}");
}

std::string failure_to_parse(const std::string& html) {
  return failure_of([&] { FetchRoomIdLiveHTMLRoute::parse_room_id(html); });
}

TEST(LivePage, GivesTheRoomIdOfTheFirstState) {
  const auto parse = FetchRoomIdLiveHTMLRoute::parse_room_id;
  EXPECT_EQ(parse(page_of_user(R"({"roomId":"0"})") + page("{}")), "0");
  EXPECT_EQ(parse(page_of_user(R"({"roomId":7400000000000000123,"status":2})")),
            "7400000000000000123");
  EXPECT_EQ(parse(page_of_user(R"({"roomId":"1","bio":")" + std::string(1'000'000, 'x') + "\"}")),
            "1");
}

TEST(LivePage, TellsBlockedUnknownAndOfflineApart) {
  EXPECT_THAT(failure_to_parse(page("{\n}")),
              FailsWith("FailedParseRoomIdError", "Failed to extract the SIGI_STATE HTML tag"));
  EXPECT_THAT(failure_to_parse(page("{")),
              FailsWith("FailedParseRoomIdError", "Failed to parse SIGI_STATE into JSON."));
  EXPECT_THAT(failure_to_parse(page(R"({"LiveRoom":null})")),
              FailsWith("UserNotFoundError", "The requested user is not capable"));
  EXPECT_THAT(failure_to_parse(page(R"({"LiveRoom":{}})")), StartsWith("out_of_range"));
  EXPECT_THAT(failure_to_parse(page("[]")), StartsWith("type_error"));
  EXPECT_THAT(failure_to_parse(page_of_user(R"({"status":4,"roomId":"1","uniqueId":"abc"})")),
              FailsWith("UserOfflineError", "The requested TikTok LIVE user '@abc' is offline."));
  EXPECT_THAT(
      failure_to_parse(page_of_user(R"({"uniqueId":""})")),
      FailsWith("FailedParseRoomIdError", "SIGI_STATE for user did not include a roomId field."));
}

TEST_F(RoomLookup, FindsTheRoomOnThePageAndThroughTheApi) {
  EXPECT_EQ(run(web.fetch_room_id_from_html(kStreamer)), std::to_string(kRoomId));
  EXPECT_EQ(sent_url(), "/@streamer/live");

  tiktok.call("set", Json{{"live", false}});
  EXPECT_EQ(run(web.fetch_room_id_from_api(kStreamer)), std::to_string(kRoomId));
  EXPECT_THAT(sent_url(), StartsWith("/api-live/user/room/?aid="));
  EXPECT_THAT(sent_url(), EndsWith("&uniqueId=streamer&sourceType=54"));
}

TEST_F(RoomLookup, ANameCannotChangeTheRequest) {
  const std::string name = "x/../y?a=1&sourceType=0#";
  EXPECT_THROW(run(web.fetch_room_id_from_html(name)), UserNotFoundError);
  EXPECT_EQ(sent_url(), "/@x%2F..%2Fy%3Fa%3D1%26sourceType%3D0%23/live");
  EXPECT_THAT(failure_of(web.fetch_room_id_from_api(name)),
              FailsWith("UserNotFoundError", "The requested user '" + name + "' is not capable"));
  EXPECT_EQ(tiktok.last_request()["query"]["uniqueId"], name);
}

TEST_F(RoomLookup, ReportsAnUnusableApiAnswer) {
  for (const auto& [body, failure] : net::Params{
           {R"({"message":"error","data":{}})", "FailedParseRoomIdError"},
           {R"({"message":"","data":null})", "type_error"},
           {"{}", "out_of_range"},
           {"<html>", "JsonDecodeError"},
       }) {
    tiktok.answer(kUserRoomPath, {{"body", body}});
    EXPECT_THAT(failure_of(web.fetch_room_id_from_api(kStreamer)), StartsWith(failure));
  }
}

TEST_F(RoomLookup, ChecksLivenessByRoomBeforeName) {
  EXPECT_TRUE(run(web.fetch_is_live(kRoomId)));
  EXPECT_TRUE(run(web.fetch_is_live(std::nullopt, kStreamer)));
  EXPECT_FALSE(run(web.fetch_is_live(0, kStreamer)));
  EXPECT_THAT(run(web.fetch_is_live.fetch_is_live_room_ids({1, kRoomId})),
              ElementsAre(false, true));
  EXPECT_THAT(sent_url(), EndsWith("&room_ids=1,7400000000000000123"));

  tiktok.call("set", Json{{"live", false}});
  EXPECT_FALSE(run(web.fetch_is_live(std::nullopt, kStreamer)));
  EXPECT_THROW(run(web.fetch_is_live(std::nullopt, "nobody")), UserNotFoundError);
  EXPECT_THROW(run(web.fetch_is_live(0)), InvalidFetchIsLiveRequest);
}

TEST_F(RoomLookup, AFailedLiveCheckNamesTheRoomButACancelledOneStaysCancelled) {
  for (const char* body : {R"({"data":[]})", R"({"data":[{}]})", "<html>"}) {
    tiktok.answer(kAlivePath, {{"body", body}});
    EXPECT_THAT(failure_of(web.fetch_is_live(7)),
                FailsWith("MissingRoomIdInResponse", "Room ID 7 did not return any entries."));
  }
  tiktok.answer(kAlivePath, {{"hang", true}});
  EXPECT_TRUE(ends_cancelled(web.fetch_is_live(7), [&] { return tiktok.request_count() == 4; }));
}

}  // namespace
}  // namespace vexlo::live
