#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "live_client/push/ws_connect.hpp"
#include "net/cookies.hpp"

namespace vexlo::live {

struct WebcastOptions {
  std::vector<std::string> subprotocols{"echo-protocol"};
  /// Used in place of the address built from the first fetch result.
  std::optional<std::string> uri;
  /// Else `WebDefaults::ws_client_params_append_str`.
  std::optional<std::string> base_uri_append_str;
  /// Laid over `WebDefaults::ws_client_params`.
  net::Params base_uri_params;
  /// Laid over Cookie and User-Agent.
  net::Headers extra_headers;
  std::optional<WebcastProxy> proxy;
  net::WebSocketLimits limits;
};

/// What one connection to a room is made from.
struct RoomTicket {
  std::int64_t room_id = 0;
  /// Only those meant for the push server's host are sent.
  net::CookieJar cookies;
  std::string user_agent;
  proto::ProtoMessageFetchResult initial_webcast_response;
  /// Off, the messages that came with the first fetch result are dropped.
  bool process_connect_events = true;
  bool compress_ws_events = true;
};

/// The push connection of a live: enters the room, beats, acknowledges and hands on what arrives.
/// One `connect` at a time.
class WebcastWSClient {
 public:
  using Consumer = std::function<void(proto::ProtoMessageFetchResult)>;

  /// Between heartbeats, unless the server's handshake asks for another interval.
  Seconds DEFAULT_PING_INTERVAL{5.0};

  /// `ws_proxy` wins over the proxy of the options.
  explicit WebcastWSClient(WebcastOptions ws_kwargs = {},
                           std::optional<WebcastProxy> ws_proxy = {});

  std::shared_ptr<net::WebSocket> ws() const;
  bool connected() const;

  /// Gives `consume` the initial fetch result and then each pushed one, until the connection is
  /// closed normally. However it ends, the connection is closed and the heartbeat has stopped.
  Task<> connect(RoomTicket ticket, Consumer consume);

  /// Enters a room and restarts the heartbeat for it.
  Task<> switch_rooms(std::int64_t room_id);
  void restart_ping_loop(const asio::any_io_executor& executor, std::int64_t room_id);

  /// Without an open connection these send nothing, and that is no error.
  Task<> send(std::string message);
  Task<> send(const google::protobuf::Message& message);
  Task<> send_ack(const proto::ProtoMessageFetchResult& webcast_response,
                  const proto::WebcastPushFrame& webcast_push_frame);

  /// Begins to close the connection, or gives up opening it; `connect` then ends normally.
  void begin_disconnect();
  /// The same, and waits until the connection is closed.
  Task<> disconnect();

  /// The Cookie header of the handshake. Logs it with every value masked.
  std::string get_ws_cookie_string(const net::CookieJar& cookies) const;

 private:
  std::string address_for(const RoomTicket& ticket) const;
  net::WebSocketRequest request_for(const RoomTicket& ticket) const;
  Task<> relay(WebcastConnect& stream, std::int64_t room_id, Consumer consume);
  Task<> finish(WebcastConnect& stream);
  Seconds ping_interval() const;
  Task<> _ping_loop_fn(std::int64_t room_id);

  WebcastOptions _ws_kwargs;
  Logger& _logger = ZerEraDidiLogHandler::get_logger();
  std::shared_ptr<WebcastConnect> _connection_generator;
  /// The running heartbeat, and replaced ones that are still finishing a write.
  TaskGroup _ping_loop;
};

}  // namespace vexlo::live
