#pragma once

#include <memory>
#include <optional>

#include "live_client/base/logger.hpp"
#include "live_client/proto/schema.hpp"
#include "net/task_handle.hpp"
#include "net/websocket_client.hpp"

namespace vexlo::live {

using WebcastProxy = net::Proxy;

/// A fetch result and the frame it came in. The room's first result came in none.
struct WebcastItem {
  std::optional<proto::WebcastPushFrame> frame;
  proto::ProtoMessageFetchResult result;
};

/// One connection to the push server, direct or through the request's proxy, read as a stream of
/// fetch results. It never reconnects: the address is signed and expires within 30 seconds.
class WebcastConnect {
 public:
  /// Opens nothing yet. Throws `std::invalid_argument` for a proxy that cannot carry a WebSocket.
  WebcastConnect(proto::ProtoMessageFetchResult initial_webcast_response, Logger& logger,
                 net::WebSocketRequest request);

  /// The connection and its handshake options, from the handshake until `close` is over.
  const std::shared_ptr<net::WebSocket>& ws() const { return _ws; }
  const std::optional<net::Params>& ws_options() const { return _ws_options; }

  /// The first call opens the connection and gives the initial result; each later one gives the
  /// next pushed result. None once the connection has been closed normally, by either side.
  /// A handshake that TikTok refuses fails with WebcastBlockedError.
  Task<std::optional<WebcastItem>> next();

  /// Begins to close the connection, or gives up opening it.
  void begin_close();
  /// The same, and waits until that is over. Must follow `next`, however the stream ended.
  Task<> close();

 private:
  Task<> open();
  Task<std::optional<WebcastItem>> first_item();
  Task<std::optional<WebcastItem>> pushed_item();

  proto::ProtoMessageFetchResult _initial_response;
  Logger& _logger;
  net::WebSocketRequest request_;
  std::optional<TaskHandle> opening_;
  bool closing_ = false;
  std::shared_ptr<net::WebSocket> _ws;
  std::optional<net::Params> _ws_options;
};

}  // namespace vexlo::live
