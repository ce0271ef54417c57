#include "live_client/routes/fetch_room_id_live_html.hpp"

#include <fmt/core.h>

#include "live_client/routes/page_data.hpp"
#include "live_client/web/defaults.hpp"
#include "net/url.hpp"

namespace vexlo::live {
namespace {

Json page_state(std::string_view html) {
  return embedded_json<FailedParseRoomIdError>(
      html, FetchRoomIdLiveHTMLRoute::SIGI_PATTERN,
      "Failed to extract the SIGI_STATE HTML tag, you might be blocked by TikTok.",
      "Failed to parse SIGI_STATE into JSON. Are you captcha-blocked by TikTok?");
}

}  // namespace

Task<std::string> FetchRoomIdLiveHTMLRoute::operator()(std::string unique_id) {
  const std::string url =
      fmt::format("{}/@{}/live", web_defaults().tiktok_app_url, net::percent_encode(unique_id));
  const net::HttpResponse page = co_await _web.get(url, {.base_params = false});
  co_return parse_room_id(page.text());
}

std::string FetchRoomIdLiveHTMLRoute::parse_room_id(std::string_view html) {
  const Json state = page_state(html);
  const Json& live_room = member_or_null(state, "LiveRoom");
  if (live_room.is_null()) {
    throw UserNotFoundError("",
                            "The requested user is not capable of going LIVE on TikTok, "
                            "has never gone live on TikTok, or does not exist..");
  }

  const Json& user = live_room.at("liveRoomUserInfo").at("user");
  const Json& name = member_or_null(user, "uniqueId");
  const std::string username_str = is_truthy(name) ? fmt::format(" '@{}' ", text_form(name)) : " ";
  // The page of an offline streamer still names their last room.
  if (member_or_null(user, "status") == kStatusOffline) {
    throw UserOfflineError("The requested TikTok LIVE user" + username_str + "is offline.");
  }
  const Json& room_id = member_or_null(user, "roomId");
  if (room_id.is_null()) {
    throw FailedParseRoomIdError("SIGI_STATE for user" + username_str +
                                 "did not include a roomId field.");
  }
  return text_form(room_id);
}

}  // namespace vexlo::live
