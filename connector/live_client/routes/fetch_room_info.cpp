#include "live_client/routes/fetch_room_info.hpp"

#include "live_client/web/defaults.hpp"
#include "net/json_reader.hpp"
#include "net/url.hpp"

namespace vexlo::live {

Task<Json> FetchRoomInfoRoute::operator()(std::optional<std::int64_t> room_id,
                                          std::string unique_id) {
  const bool has_room_id = room_id.value_or(0) != 0;
  if (has_room_id && !unique_id.empty()) {
    throw InvalidFetchRoomInfoPayload("Only one of room_id or unique_id may be specified");
  }

  Json data;
  if (unique_id.empty()) {
    const std::string room = has_room_id ? std::to_string(*room_id) : stored_room_id();
    data = co_await fetch_data("/room/info/", {{"room_id", room}});
  } else {
    const std::string name = net::percent_encode(unique_id);
    data = co_await fetch_data("/room/info_by_user/", {{"unique_id", name}});
  }

  if (data.contains("prompts") || data.size() <= 1) {
    throw AgeRestrictedError(
        "Age restricted stream. Cannot fetch room info. "
        "Pass sessionid to log in & bypass age restriction.");
  }
  co_return data;
}

std::string FetchRoomInfoRoute::stored_room_id() const {
  if (const auto stored = _web.params.get("room_id")) return *stored;
  throw InvalidFetchRoomInfoPayload("No room_id specified & the client has no room ID stored");
}

Task<Json> FetchRoomInfoRoute::fetch_data(std::string path, net::Params query) {
  try {
    const net::HttpResponse response = co_await _web.get(web_defaults().tiktok_webcast_url + path,
                                                         {.extra_params = std::move(query)});
    Json data = response.json().value("data", Json::object());
    if (!data.is_object()) throw net::JsonDecodeError("The room info is not a JSON object.");
    co_return data;
  } catch (const std::exception& error) {
    rethrow_as(error, FailedFetchRoomInfoError());
  }
}

}  // namespace vexlo::live
