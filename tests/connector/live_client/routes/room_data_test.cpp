#include "connector/live_client/web_fixture.hpp"
#include "live_client/proto/schema.hpp"

namespace vexlo::live {
namespace {

using namespace test;
using ::testing::EndsWith;
using ::testing::HasSubstr;

using RoomData = WebTest;

TEST_F(RoomData, AsksForInfoByGivenRoomStoredRoomOrName) {
  EXPECT_THAT(failure_of(web.fetch_room_info()),
              FailsWith("InvalidFetchRoomInfoPayload", "No room_id specified"));
  EXPECT_THAT(failure_of(web.fetch_room_info(7, "ana")),
              FailsWith("InvalidFetchRoomInfoPayload", "Only one of"));
  EXPECT_EQ(tiktok.request_count(), 0);

  web.params.set("room_id", "123");
  EXPECT_EQ(run(web.fetch_room_info())["owner"]["display_id"], kStreamer);
  EXPECT_EQ(tiktok.last_request()["query"]["room_id"], "123");
  run(web.fetch_room_info(7));
  EXPECT_EQ(tiktok.last_request()["query"]["room_id"], "7");
  run(web.fetch_room_info(0, "a&b"));
  EXPECT_EQ(tiktok.last_request()["path"], "/webcast/room/info_by_user/");
  EXPECT_THAT(sent_url(), EndsWith("&unique_id=a%26b"));
  EXPECT_EQ(tiktok.last_request()["query"]["room_id"], "123");
}

TEST_F(RoomData, TellsAnAgeRestrictionFromABrokenAnswer) {
  const auto failure_for = [&](const char* body) {
    tiktok.answer("/webcast/room/info/", {{"body", body}, {"status", 500}});
    return failure_of(web.fetch_room_info(7));
  };
  EXPECT_EQ(failure_for(R"({"data":{"a":1,"b":2}})"), "");
  for (const char* body : {R"({"data":{"prompts":"","a":1}})", R"({"data":{"a":1}})", "{}"}) {
    EXPECT_THAT(failure_for(body), FailsWith("AgeRestrictedError", "Age restricted stream."));
  }
  for (const char* body : {"<html>", "[]", R"({"data":null})"}) {
    EXPECT_THAT(failure_for(body),
                FailsWith("FailedFetchRoomInfoError", "FailedFetchRoomInfoError <- "));
  }
}

TEST_F(RoomData, FetchesTheGiftList) {
  EXPECT_EQ(run(web.fetch_gift_list("123"))["gifts"][0]["name"], "Rose");
  EXPECT_FALSE(tiktok.last_request()["query"].contains("room_id"));

  tiktok.answer("/webcast/gift/list/", {{"body", "{}"}});
  EXPECT_THAT(failure_of(web.fetch_gift_list()),
              FailsWith("FailedFetchGiftListError", "FailedFetchGiftListError <- out_of_range"));
}

TEST_F(RoomData, ResolvesANumericUserId) {
  EXPECT_EQ(run(web.fetch_user_unique_id(kStreamerId)), kStreamer);
  EXPECT_EQ(sent_url(), "/@6800000000000000001");

  for (const auto& [data, failure] : net::Params{
           {"{\n}", "Failed to extract data __UNIVERSAL_DATA_FOR_REHYDRATION__,"},
           {"{", "Failed to extract data, you might"},
           {"{}", "Failed to resolve User ID to unique_id"},
           {"[]", "Failed to parse user data from JSON"},
           {R"({"__DEFAULT_SCOPE__":null})", "Failed to parse user data from JSON"},
       }) {
    const std::string tag =
        R"(<script id="__UNIVERSAL_DATA_FOR_REHYDRATION__" type="application/json">)";
    tiktok.answer("/@1", {{"body", tag + data + "</script>"}});
    EXPECT_THAT(failure_of(web.fetch_user_unique_id(1)), HasSubstr(failure));
  }
}

TEST_F(RoomData, FetchesAnImageWithoutTheAccountAndRefusesAnErrorPage) {
  web.set_session("secret");
  proto::ImageModel image;
  EXPECT_THROW(run(web.fetch_image_data(image)), FailedFetchImageError);
  image.add_url_list(tiktok.url("/first.png?size=1"));
  image.add_url_list(tiktok.url("/second.png"));

  tiktok.answer("/first.png", {{"base64", "iVAA/w=="}});
  EXPECT_EQ(run(web.fetch_image_data(image)), std::string("\x89P\0\xFF", 4));
  EXPECT_THAT(sent_url(), EndsWith("&size=1"));
  EXPECT_EQ(sent_header("cookie"), "tt-target-idc=useast1a");

  EXPECT_THAT(failure_of(web.fetch_image_data(image)), HasSubstr("status 404"));
  EXPECT_EQ(tiktok.request_count(), 2);
}

}  // namespace
}  // namespace vexlo::live
