#include "live_client/routes/fetch_gift_list.hpp"

#include <nlohmann/json.hpp>

#include "live_client/web/defaults.hpp"

namespace vexlo::live {

Task<Json> FetchGifListRoute::operator()(std::string /*room_id*/) {
  try {
    const net::HttpResponse response =
        co_await _web.get(web_defaults().tiktok_webcast_url + "/gift/list/");
    co_return Json(response.json().at("data"));
  } catch (const std::exception& error) {
    rethrow_as(error, FailedFetchGiftListError());
  }
}

}  // namespace vexlo::live
