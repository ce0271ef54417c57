#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/error.hpp"
#include "net/proxy.hpp"
#include "net/task.hpp"
#include "net/text_map.hpp"

namespace vexlo::net {

struct WebSocketLimits {
  /// For reaching the server, and again for the TLS and opening handshakes together.
  Seconds open_timeout{10};
  /// Takes the place of `open_timeout` for reaching the server through a proxy.
  Seconds proxy_conn_timeout{10};
  Seconds write_timeout{10};
  Seconds close_timeout{3};
  std::size_t max_message_bytes = std::size_t{4} << 20;
};

struct WebSocketRequest {
  /// A ws or wss address. Certificates are always validated.
  std::string uri;
  std::vector<std::string> subprotocols;
  Headers headers;
  std::optional<Proxy> proxy;
  WebSocketLimits limits;
};

/// The server answered the opening handshake with a status other than 101. Redirects count too:
/// following one would carry the request's cookies to another host.
class HandshakeRejectedError : public TransportError {
 public:
  HandshakeRejectedError(int answered_status, Headers answered_headers)
      : TransportError("HandshakeRejectedError", "the server rejected the connection: HTTP " +
                                                     std::to_string(answered_status)),
        status(answered_status),
        headers(std::move(answered_headers)) {}

  int status;
  Headers headers;
};

/// The connection ended other than by a close with code 1000, 1001 or none.
class ConnectionClosedError : public TransportError {
 public:
  explicit ConnectionClosedError(const std::string& detail)
      : TransportError("ConnectionClosedError", "the connection was closed: " + detail) {}
};

/// An open client connection. It sends no pings of its own.
class WebSocket {
 public:
  virtual ~WebSocket() = default;

  /// False from the moment either side begins to close, or the connection fails.
  virtual bool is_open() const = 0;
  /// The headers of the server's answer to the opening handshake.
  virtual const Headers& response_headers() const = 0;

  /// The bytes of the next message, or none after a normal close. For one task at a time;
  /// cancelling it closes the connection.
  virtual Task<std::optional<std::string>> receive() = 0;

  /// Sends a binary message; any number of tasks may. A message that cannot be written in time
  /// fails the connection, for `receive` too.
  virtual Task<> send(std::string message) = 0;

  /// Begins a normal close, unless the connection is closing already.
  virtual void begin_close() = 0;
  /// Closes and waits until that is over. Never fails.
  virtual Task<> close() = 0;
};

/// Fails with a `TransportError`, or `std::invalid_argument` for an unusable request.
Task<std::shared_ptr<WebSocket>> open_websocket(WebSocketRequest request);

}  // namespace vexlo::net
