#include "live_client/push/ws_connect.hpp"

#include <fmt/format.h>

#include <boost/asio/this_coro.hpp>

#include "live_client/base/errors.hpp"
#include "live_client/push/text_literal.hpp"
#include "live_client/push/ws_utils.hpp"
#include "net/http_message.hpp"
#include "net/tunnel.hpp"

namespace vexlo::live {
namespace {

constexpr int kStatusBadRequest = 400;

/// TikTok turns a client away with status 400, or with 200 in place of the upgrade.
std::optional<std::string> blocked_text(const net::HandshakeRejectedError& rejection) {
  const std::string reason = rejection.headers.get("Handshake-Msg").value_or("an unknown reason");
  switch (rejection.status) {
    case kStatusBadRequest:
      return fmt::format(
          R"(WebSocket rejected by TikTok due to "400 Bad Request" with reason "{}")", reason);
    case net::kStatusOk:
      return fmt::format(R"(WebSocket rejected by TikTok due to "{}".)", reason);
    default:
      return std::nullopt;
  }
}

}  // namespace

WebcastConnect::WebcastConnect(proto::ProtoMessageFetchResult initial_webcast_response,
                               Logger& logger, net::WebSocketRequest request)
    : _initial_response(std::move(initial_webcast_response)),
      _logger(logger),
      request_(std::move(request)) {
  if (request_.proxy) net::require_tunnel_support(*request_.proxy);
  _logger.debug("Built Webcast URI: " + request_.uri);
}

Task<std::optional<WebcastItem>> WebcastConnect::next() {
  return opening_ ? pushed_item() : first_item();
}

void WebcastConnect::begin_close() {
  closing_ = true;
  if (_ws) {
    _ws->begin_close();
  } else if (opening_) {
    opening_->cancel();
  }
}

Task<> WebcastConnect::close() {
  begin_close();
  if (opening_) co_await opening_->join();
  if (const auto connection = _ws) co_await connection->close();
  _ws.reset();
  _ws_options.reset();
}

Task<> WebcastConnect::open() {
  try {
    _ws = co_await net::open_websocket(request_);
  } catch (const net::HandshakeRejectedError& rejection) {
    if (const auto text = blocked_text(rejection))
      std::throw_with_nested(WebcastBlockedError(*text));
    throw;
  }
  _ws_options = extract_websocket_options(_ws->response_headers());
}

Task<std::optional<WebcastItem>> WebcastConnect::first_item() {
  // A task of its own, so that another task can give the opening up.
  opening_.emplace(co_await asio::this_coro::executor, open());
  co_await opening_->join();
  if (closing_) co_return std::nullopt;
  opening_->rethrow_failure();
  co_return WebcastItem{.result = std::move(_initial_response)};
}

Task<std::optional<WebcastItem>> WebcastConnect::pushed_item() {
  while (const auto connection = _ws) {
    const auto message = co_await connection->receive();
    if (!message) break;

    proto::WebcastPushFrame frame = extract_webcast_push_frame(*message);
    if (frame.payload_type() == "msg") {
      auto result = extract_webcast_response_message(frame, _logger);
      co_return WebcastItem{std::move(frame), std::move(result)};
    }
    _logger.debug(fmt::format("Discarded non-msg push frame (type={}, len={})",
                              text_literal(frame.payload_type()), frame.payload().size()));
  }
  co_return std::nullopt;
}

}  // namespace vexlo::live
