// What the client can ask of TikTok without a connection.

#include <nlohmann/json.hpp>

#include "live_client/core/avatar.hpp"
#include "live_client/core/client.hpp"
#include "live_client/web/defaults.hpp"
#include "net/text.hpp"
#include "net/url.hpp"

namespace vexlo::live {
namespace {

bool is_all_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

RequestOptions profile_page_request() {
  return {.extra_headers = {{"User-Agent",
                             "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 "
                             "(KHTML, like Gecko) Chrome/120.0 Safari/537.36"},
                            {"Accept-Language", "en-US,en;q=0.9"}},
          .base_params = false,
          .base_headers = false};
}

}  // namespace

Task<std::string> ZerEraDidiClient::_resolve_user_id(std::string unique_id) {
  std::string parsed = parse_unique_id(unique_id);
  if (!_is_user_id || !is_all_digits(parsed)) co_return parsed;

  const auto user_id = net::parse_integer(parsed);
  if (!user_id) throw FailedResolveUserId("The user id does not fit in 64 bits.");
  std::string resolved = co_await _web.fetch_user_unique_id(*user_id);
  if (resolved.empty()) throw FailedResolveUserId("Resolved ID is invalid: ");
  co_return resolved;
}

Task<bool> ZerEraDidiClient::is_live(std::string unique_id) {
  const bool about_itself = unique_id.empty() || parse_unique_id(unique_id) == _unique_id;
  const std::string resolved = co_await _resolve_user_id(about_itself ? _unique_id : unique_id);
  if (about_itself) _unique_id = resolved;
  co_return co_await _web.fetch_is_live(std::nullopt, resolved);
}

Task<std::optional<std::string>> ZerEraDidiClient::get_avatar_url(std::string unique_id) {
  const std::string name = co_await _resolve_user_id(unique_id.empty() ? _unique_id : unique_id);
  const std::string address = web_defaults().tiktok_app_url + "/@" + net::percent_encode(name);
  const net::HttpResponse page = co_await _web.get(address, profile_page_request());
  co_return find_avatar_url(page.text());
}

Task<Json> ZerEraDidiClient::send_room_chat(std::string content) {
  return _web.send_room_chat(std::move(content), _room_id ? std::to_string(*_room_id) : "");
}

}  // namespace vexlo::live
