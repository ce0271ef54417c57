#include "live_client/routes/fetch_is_live.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "live_client/routes/fetch_room_id_api.hpp"
#include "live_client/web/defaults.hpp"

namespace vexlo::live {

Task<bool> FetchIsLiveRoute::operator()(std::optional<std::int64_t> room_id,
                                        std::string unique_id) {
  if (unique_id.empty() && room_id.value_or(0) == 0) {
    throw InvalidFetchIsLiveRequest(
        "One of 'unique_id' or 'room_id' must be specified. Both cannot be empty.");
  }
  if (!room_id) co_return co_await fetch_is_live_unique_id(std::move(unique_id));

  try {
    const std::vector<bool> alive = co_await fetch_is_live_room_ids({*room_id});
    co_return alive.at(0);
  } catch (const std::exception& error) {
    rethrow_as(error, MissingRoomIdInResponse(fmt::format(
                          "Room ID {} did not return any entries. "
                          "This may be due to a nonexistent Room ID or being detected by TikTok.",
                          *room_id)));
  }
}

Task<std::vector<bool>> FetchIsLiveRoute::fetch_is_live_room_ids(
    std::vector<std::int64_t> room_ids) {
  const net::Params query{{"room_ids", fmt::to_string(fmt::join(room_ids, ","))}};
  const net::HttpResponse response = co_await _web.get(
      web_defaults().tiktok_webcast_url + "/room/check_alive/", {.extra_params = query});
  const Json answer = response.json();
  std::vector<bool> alive;
  for (const Json& room : answer.at("data").get_ref<const Json::array_t&>()) {
    alive.push_back(is_truthy(room.at("alive")));
  }
  co_return alive;
}

Task<bool> FetchIsLiveRoute::fetch_is_live_unique_id(std::string unique_id) {
  const Json answer =
      co_await FetchRoomIdAPIRoute::fetch_user_room_data(_web, std::move(unique_id));
  co_return answer.at("data").at("liveRoom").at("status") != kStatusOffline;
}

}  // namespace vexlo::live
