#include "live_client/push/ws_client.hpp"

#include <fmt/format.h>
#include <re2/re2.h>

#include <stdexcept>

#include <boost/asio/this_coro.hpp>

#include "live_client/push/frames.hpp"
#include "live_client/push/ws_utils.hpp"
#include "live_client/web/defaults.hpp"

namespace vexlo::live {
namespace {

/// Keeps enough of a secret to recognise it by, and nothing of a short one.
std::string masked(std::string secret) {
  constexpr std::size_t kShown = 8;
  const std::size_t shown = secret.size() > kShown ? kShown : 0;
  const std::size_t hidden = secret.size() - shown;
  return secret.replace(shown, hidden, hidden, '*');
}

std::string as_is(std::string value) {
  return value;
}

std::string cookie_text(const net::CookieJar& cookies, std::string (*show)(std::string)) {
  std::vector<std::string> pieces;
  for (const net::Cookie& cookie : cookies) {
    pieces.push_back(fmt::format("{}={};", cookie.name, show(cookie.value)));
  }
  return fmt::to_string(fmt::join(pieces, " "));
}

}  // namespace

WebcastWSClient::WebcastWSClient(WebcastOptions ws_kwargs, std::optional<WebcastProxy> ws_proxy)
    : _ws_kwargs(std::move(ws_kwargs)) {
  if (ws_proxy) _ws_kwargs.proxy = std::move(ws_proxy);
}

std::shared_ptr<net::WebSocket> WebcastWSClient::ws() const {
  return _connection_generator ? _connection_generator->ws() : nullptr;
}

bool WebcastWSClient::connected() const {
  const auto connection = ws();
  return connection && connection->is_open();
}

Task<> WebcastWSClient::connect(RoomTicket ticket, Consumer consume) {
  if (!ticket.process_connect_events) ticket.initial_webcast_response.clear_messages();
  net::WebSocketRequest request = request_for(ticket);
  const auto stream = std::make_shared<WebcastConnect>(std::move(ticket.initial_webcast_response),
                                                       _logger, std::move(request));
  _connection_generator = stream;
  co_await with_cleanup(relay(*stream, ticket.room_id, std::move(consume)), finish(*stream));
}

std::string WebcastWSClient::address_for(const RoomTicket& ticket) const {
  if (_ws_kwargs.uri) return *_ws_kwargs.uri;

  const WebDefaults& defaults = web_defaults();
  net::Params params = defaults.ws_client_params;
  params.update(_ws_kwargs.base_uri_params);
  params.set("room_id", std::to_string(ticket.room_id));
  params.set("compress", ticket.compress_ws_events ? "gzip" : "");
  return build_webcast_uri(
      ticket.initial_webcast_response, params,
      _ws_kwargs.base_uri_append_str.value_or(defaults.ws_client_params_append_str));
}

net::WebSocketRequest WebcastWSClient::request_for(const RoomTicket& ticket) const {
  net::WebSocketRequest request{.uri = address_for(ticket),
                                .subprotocols = _ws_kwargs.subprotocols,
                                .proxy = _ws_kwargs.proxy,
                                .limits = _ws_kwargs.limits};
  request.headers.set("Cookie", get_ws_cookie_string(ticket.cookies.for_url(request.uri)));
  request.headers.set("User-Agent", ticket.user_agent);
  request.headers.update(_ws_kwargs.extra_headers);
  return request;
}

Task<> WebcastWSClient::relay(WebcastConnect& stream, std::int64_t room_id, Consumer consume) {
  while (auto item = co_await stream.next()) {
    if (item->result.is_first()) co_await switch_rooms(room_id);
    if (item->result.need_ack() && item->frame) co_await send_ack(item->result, *item->frame);
    consume(std::move(item->result));
  }
}

Task<> WebcastWSClient::finish(WebcastConnect& stream) {
  co_await stream.close();
  if (_connection_generator.get() == &stream) _connection_generator.reset();
  co_await _ping_loop.stop_all();
}

Task<> WebcastWSClient::switch_rooms(std::int64_t room_id) {
  const proto::WebcastPushFrame frame = enter_room_frame(room_id);
  co_await send(frame);
  restart_ping_loop(co_await asio::this_coro::executor, room_id);
}

void WebcastWSClient::restart_ping_loop(const asio::any_io_executor& executor,
                                        std::int64_t room_id) {
  _ping_loop.cancel_all();
  _ping_loop.spawn(executor, _ping_loop_fn(room_id));
}

Seconds WebcastWSClient::ping_interval() const {
  const auto option = _connection_generator->ws_options()->get("ping-interval");
  if (!option) return DEFAULT_PING_INTERVAL;

  // An interval of nothing would flood the server.
  double seconds = 0;
  if (!RE2::FullMatch(*option, R"(\s*(\S+)\s*)", &seconds) || !(seconds > 0)) {
    throw std::invalid_argument("Not a ping interval: " + *option);
  }
  return Seconds(seconds);
}

Task<> WebcastWSClient::_ping_loop_fn(std::int64_t room_id) {
  if (!connected()) co_return;
  Seconds interval{};
  try {
    interval = ping_interval();
  } catch (const std::invalid_argument&) {
    _logger.error("Failed to start ping loop!", std::current_exception());
    co_return;
  }

  _logger.debug(fmt::format("Starting ping loop with interval of {:#} seconds.", interval.count()));
  try {
    for (std::int64_t sequence_id = 1; connected(); ++sequence_id) {
      const proto::WebcastPushFrame frame = heartbeat_frame(room_id, sequence_id);
      co_await send(frame);
      co_await sleep_for(interval);
    }
  } catch (const std::exception& error) {
    // A write that failed has failed the connection, and `connect` reports that.
    if (is_cancellation(error)) _logger.debug("Ping loop cancelled.");
  }
}

Task<> WebcastWSClient::send(std::string message) {
  if (!connected()) {
    _logger.warning("Attempted to send a message without an open WebSocket connection.");
    co_return;
  }
  if (_logger.enabled(LogLevel::DEBUG)) {
    _logger.debug(fmt::format("Sending data to Webcast Server... {:?}", message));
  }
  const auto connection = ws();
  co_await connection->send(std::move(message));
}

Task<> WebcastWSClient::send(const google::protobuf::Message& message) {
  return send(message.SerializeAsString());
}

Task<> WebcastWSClient::send_ack(const proto::ProtoMessageFetchResult& webcast_response,
                                 const proto::WebcastPushFrame& webcast_push_frame) {
  if (!connected()) co_return;
  const proto::WebcastPushFrame frame = ack_frame(webcast_response, webcast_push_frame);
  co_await send(frame);
}

void WebcastWSClient::begin_disconnect() {
  if (_connection_generator) _connection_generator->begin_close();
}

Task<> WebcastWSClient::disconnect() {
  if (const auto stream = _connection_generator) co_await stream->close();
}

std::string WebcastWSClient::get_ws_cookie_string(const net::CookieJar& cookies) const {
  const std::string session_id = cookies.get(kSessionCookie).value_or("");
  if (session_id.empty()) {
    _logger.debug(
        "Created WS Cookie string for an ANONYMOUS TikTok Live WebSocket session. Cookies: " +
        cookie_text(cookies, masked));
  } else {
    _logger.warning(fmt::format(
        "Created WS Cookie string for a LOGGED IN TikTok LIVE WebSocket session (Session ID: {}). "
        "Cookies: {}",
        masked(session_id), cookie_text(cookies, masked)));
  }
  return cookie_text(cookies, as_is);
}

}  // namespace vexlo::live
