#include "live_client/routes/fetch_signed_websocket.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "live_client/proto/schema.hpp"
#include "live_client/routes/page_data.hpp"
#include "live_client/web/defaults.hpp"
#include "net/json_reader.hpp"
#include "sign_client/endpoints.hpp"

namespace vexlo::live {
namespace {

using ErrorReason = SignAPIError::ErrorReason;

constexpr int kStatusTooManyRequests = 429;

sign::WebcastFetchPlatform sdk_platform(WebcastPlatform platform) {
  return platform == WebcastPlatform::MOBILE ? sign::WebcastFetchPlatform::MOBILE
                                             : sign::WebcastFetchPlatform::WEB;
}

sign::OrUnset<std::string> unless_empty(const std::string& text) {
  return text.empty() ? sign::UNSET : sign::OrUnset<std::string>(text);
}

std::optional<Json> json_body(const net::HttpResponse& response) {
  try {
    return response.json();
  } catch (const net::JsonDecodeError&) {
    return std::nullopt;
  }
}

SignatureRateLimitError rate_limit_error(const SharedResponse& response) {
  Json body = json_body(*response).value_or(nullptr);
  if (!body.is_object()) body = Json::object();

  std::optional<std::string> server_message;
  const Json& message = member_or_null(body, "message");
  if (is_truthy(message) && !environment_setting("SIGN_SERVER_MESSAGE_DISABLED")) {
    server_message = text_form(message);
  }
  const Json& limit_label = member_or_null(body, "limit_label");
  const std::string label = is_truthy(limit_label) ? "(" + text_form(limit_label) + ") " : "";
  return SignatureRateLimitError(
      server_message, {label + "Too many connections started, try again in %s seconds."}, response);
}

std::string payload_text(const net::HttpResponse& response) {
  const auto body = json_body(response);
  return body ? body->dump(2, ' ', /*ensure_ascii=*/true) : '"' + response.text() + '"';
}

void require_success(const SharedResponse& response) {
  if (response->status == kStatusTooManyRequests) throw rate_limit_error(response);
  if (response->body.empty()) {
    throw SignAPIError(ErrorReason::EMPTY_PAYLOAD,
                       {"Sign API returned an empty request. Are you being detected by TikTok?"},
                       response);
  }
  if (response->status != net::kStatusOk) {
    throw SignAPIError(
        ErrorReason::SIGN_NOT_200,
        {fmt::format(
            "Failed request to Sign API with status code {} and the following payload:\n{}",
            response->status, payload_text(*response))},
        response);
  }
}

std::string attempt_line(const net::HttpResponse& response) {
  return fmt::format(
      "Attempted to fetch WebSocket information fetch from the Sign Server API! <-> Status: {}"
      " - Agent ID: \"{}\" - Log ID: {} - Log Code: {} <->",
      response.status, response.headers.get("X-Agent-Id").value_or("N/A"),
      response.headers.get("X-Request-Id").value_or("None"),
      response.headers.get("X-Log-Code").value_or("None"));
}

}  // namespace

Task<proto::ProtoMessageFetchResult> FetchSignedWebSocketRoute::operator()(
    WebcastPlatform platform, std::optional<std::int64_t> room_id, AccountSession session) {
  session = _web.account_session(std::move(session));
  check_session(platform, session);

  const SharedResponse response = co_await send(sign::fetch_webcast_url::_get_kwargs(
      {.client_query = CLIENT_NAME,
       .room_id = room_id.value_or(0) != 0 ? std::to_string(*room_id) : _web.params.get("room_id"),
       .user_agent = _web.headers.get("User-Agent"),
       .platform = sdk_platform(platform),
       .session_id = unless_empty(session.session_id),
       .tt_target_idc = unless_empty(session.tt_target_idc)}));
  _logger.debug(attempt_line(*response));
  require_success(response);
  _update_client_cookies(response);
  // Unlike a pushed one, this fetch result comes without a frame and is never compressed.
  co_return proto::decode<proto::ProtoMessageFetchResult>(response->body);
}

void FetchSignedWebSocketRoute::check_session(WebcastPlatform platform,
                                              const AccountSession& session) {
  if (check_authenticated_session(session, _web.signer.base_url())) {
    _logger.warning(
        "Sending session ID to sign server for WebSocket connection. This is a risky operation.");
  } else if (platform == WebcastPlatform::MOBILE) {
    throw std::invalid_argument(
        "Mobile platform requires a 'sessionid' cookie to be set, via client.web.set_session().");
  }
}

Task<SharedResponse> FetchSignedWebSocketRoute::send(sign::RequestDescription request) {
  try {
    co_return std::make_shared<net::HttpResponse>(
        co_await _web.signer.sdk_client().send(std::move(request)));
  } catch (const net::ConnectError& error) {
    std::throw_with_nested(SignAPIError(
        ErrorReason::CONNECT_ERROR,
        {fmt::format("Failed to connect to the sign server due to an {}!", error.class_name())}));
  }
}

void FetchSignedWebSocketRoute::_update_client_cookies(const SharedResponse& response) {
  const std::string header = response->headers.get("X-Set-TT-Cookie").value_or("");
  if (header.empty()) {
    throw SignAPIError(ErrorReason::EMPTY_COOKIES, {"Sign server did not return cookies!"},
                       response);
  }
  for (const auto& [name, value] : net::parse_cookie_string(header)) {
    _web.set_platform_cookie(name, value);
  }
}

}  // namespace vexlo::live
