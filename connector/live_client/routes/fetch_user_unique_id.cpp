#include "live_client/routes/fetch_user_unique_id.hpp"

#include <fmt/core.h>

#include "live_client/routes/page_data.hpp"
#include "live_client/web/defaults.hpp"

namespace vexlo::live {
namespace {

Json app_info(std::string_view html) {
  return embedded_json<FailedParseAppInfo>(
      html, FetchUserUniqueIdRoute::APP_INFO_PATTERN,
      "Failed to extract data __UNIVERSAL_DATA_FOR_REHYDRATION__, you might be blocked by TikTok.",
      "Failed to extract data, you might be blocked by TikTok.");
}

Json unique_id_in(Json info) {
  try {
    for (const char* key : {"__DEFAULT_SCOPE__", "webapp.user-detail", "userInfo", "user"}) {
      info = info.value(key, Json::object());
    }
    return member_or_null(info, "uniqueId");
  } catch (const Json::type_error&) {
    std::throw_with_nested(FailedResolveUserId("Failed to parse user data from JSON"));
  }
}

}  // namespace

Task<std::string> FetchUserUniqueIdRoute::operator()(std::int64_t user_id) {
  const std::string url = fmt::format("{}/@{}", web_defaults().tiktok_app_url, user_id);
  const net::HttpResponse page = co_await _web.get(url, {.base_params = false});
  co_return parse_app_info(page.text());
}

std::string FetchUserUniqueIdRoute::parse_app_info(std::string_view html) {
  const Json unique_id = unique_id_in(app_info(html));
  if (unique_id.is_null()) throw FailedResolveUserId("Failed to resolve User ID to unique_id");
  return text_form(unique_id);
}

}  // namespace vexlo::live
