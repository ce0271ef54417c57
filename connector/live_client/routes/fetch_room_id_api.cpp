#include "live_client/routes/fetch_room_id_api.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "live_client/routes/fetch_room_id_live_html.hpp"
#include "live_client/web/defaults.hpp"
#include "net/url.hpp"

namespace vexlo::live {

Task<std::string> FetchRoomIdAPIRoute::operator()(std::string unique_id) {
  co_return parse_room_id(co_await fetch_user_room_data(_web, std::move(unique_id)));
}

Task<Json> FetchRoomIdAPIRoute::fetch_user_room_data(TikTokHTTPClient& web, std::string unique_id) {
  const net::Params query{{"uniqueId", net::percent_encode(unique_id)}, {"sourceType", "54"}};
  const net::HttpResponse response = co_await web.get(
      web_defaults().tiktok_app_url + "/api-live/user/room/", {.extra_params = query});
  Json answer = response.json();
  if (answer.at("message") == "user_not_found") {
    throw UserNotFoundError(
        unique_id, fmt::format("The requested user '{}' is not capable of going LIVE on TikTok, "
                               "or has never gone live on TikTok, or does not exist.",
                               unique_id));
  }
  co_return answer;
}

std::string FetchRoomIdAPIRoute::parse_room_id(const Json& data) {
  try {
    return text_form(data.at("data").at("user").at("roomId"));
  } catch (const Json::out_of_range&) {
    std::throw_with_nested(
        FailedParseRoomIdError("That user can't stream, or you might be blocked by TikTok."));
  }
}

}  // namespace vexlo::live
