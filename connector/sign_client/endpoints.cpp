#include "sign_client/endpoints.hpp"

namespace vexlo::sign {
namespace {

void put(auto& map, std::string_view key, const OrUnset<std::string>& value) {
  if (value) map.set(key, *value);
}

template <TextEnum Enum>
void put(net::Params& params, std::string_view key, const OrUnset<Enum>& member) {
  if (member) params.set(key, to_text(*member));
}

net::Headers account_headers(const auto& arguments) {
  net::Headers headers;
  put(headers, "x-oauth-token", arguments.x_oauth_token);
  put(headers, "x-cookie-header", arguments.x_cookie_header);
  return headers;
}

RequestDescription json_post(std::string path, const Json& body, net::Headers headers = {}) {
  headers.set("Content-Type", "application/json");
  return {.method = "POST",
          .path = std::move(path),
          .headers = std::move(headers),
          .body = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

template <class T>
Response<T> build_response(const Client& client, net::HttpResponse reply, T (*read)(const Json&)) {
  std::optional<T> parsed;
  if (reply.status == net::kStatusOk) {
    parsed.emplace(read(reply.json()));
  } else if (client.settings().raise_on_unexpected_status) {
    throw UnexpectedStatus(reply.status, std::move(reply.body));
  }
  return {reply.status, std::move(reply.body), std::move(reply.headers), std::move(parsed)};
}

fetch_webcast_url::Reply read_fetch_reply(const Json& body) {
  if (body.is_object()) return Uint8Array::from_dict(body);
  return body;
}

sign_webcast_url::Reply read_sign_reply(const Json& body) {
  try {
    return SignTikTokUrlResponse::from_dict(body);
  } catch (const RecordError&) {
    return JSONResponse::from_dict(body);
  }
}

}  // namespace

UnexpectedStatus::UnexpectedStatus(int status, std::string body)
    : NamedError("UnexpectedStatus", "Unexpected status code: " + std::to_string(status)),
      status_code(status),
      content(std::move(body)) {}

RequestDescription fetch_webcast_url::_get_kwargs(const Arguments& arguments) {
  net::Params params{{"client", arguments.client_query}};
  put(params, "room_id", arguments.room_id);
  put(params, "unique_id", arguments.unique_id);
  put(params, "cursor", arguments.cursor);
  put(params, "user_agent", arguments.user_agent);
  params.set("client_enter", arguments.client_enter ? "true" : "false");
  put(params, "country", arguments.country);
  put(params, "platform", arguments.platform);
  put(params, "session_id", arguments.session_id);
  put(params, "tt_target_idc", arguments.tt_target_idc);
  return {.method = "GET",
          .path = "/webcast/fetch",
          .params = std::move(params),
          .headers = account_headers(arguments)};
}

Response<fetch_webcast_url::Reply> fetch_webcast_url::read_reply(const Client& client,
                                                                 net::HttpResponse reply) {
  return build_response(client, std::move(reply), &read_fetch_reply);
}

Task<Response<sign_webcast_url::Reply>> sign_webcast_url::call(Client& client,
                                                               SignTikTokUrlBody body,
                                                               std::string client_query) {
  RequestDescription request = json_post(kPath, body.to_dict());
  request.params.set("client", std::move(client_query));
  co_return build_response(client, co_await client.send(std::move(request)), &read_sign_reply);
}

RequestDescription send_room_chat::_get_kwargs(const Arguments& arguments) {
  const Json body = std::visit([](const auto& record) { return record.to_dict(); }, arguments.body);
  return json_post("/webcast/chat", body, account_headers(arguments));
}

Task<Response<WebcastRoomChatRouteResponse>> send_room_chat::call(Client& client,
                                                                  Arguments arguments) {
  co_return build_response(client, co_await client.send(_get_kwargs(arguments)),
                           &WebcastRoomChatRouteResponse::from_dict);
}

}  // namespace vexlo::sign
