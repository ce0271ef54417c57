#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "net/task.hpp"

namespace vexlo::net {

/// A client of the WebSocket server, from its handshake on. What it sends is read and discarded.
class WebSocketPeer {
 public:
  virtual ~WebSocketPeer() = default;

  /// Queues a text frame behind the earlier ones. Does nothing once the connection is closing.
  virtual void send(std::shared_ptr<const std::string> text) = 0;

  /// Whether more is queued than `WebSocketLimits::write_buffer`.
  virtual bool congested() const = 0;

  /// Waits until the peer is no longer congested, because it caught up or was closed.
  virtual Task<> drained() = 0;

  /// Waits until the connection has ended, however it did.
  virtual Task<> ended() = 0;
};

struct WebSocketLimits {
  Seconds ping_interval{20};
  Seconds pong_timeout{20};
  /// For the opening and for the closing handshake.
  Seconds handshake_timeout{10};
  std::size_t max_message = 1024 * 1024;
  std::size_t write_buffer = 32 * 1024;
};

using WebSocketHandler = std::function<Task<>(std::shared_ptr<WebSocketPeer>)>;

/// Serves WebSocket on 127.0.0.1, running `handler` for each client. Throws std::runtime_error at
/// once when the port cannot be had. Ends only by cancellation, after closing every connection.
Task<> serve_websocket(int port, WebSocketHandler handler, WebSocketLimits limits = {});

}  // namespace vexlo::net
