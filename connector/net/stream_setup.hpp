#pragma once

#include <optional>
#include <string>

#include "net/proxy.hpp"
#include "net/task.hpp"
#include "net/url.hpp"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>

// The layers below a WebSocket client.
namespace vexlo::net {

using TlsStream = asio::ssl::stream<asio::ip::tcp::socket>;

/// A socket to the address's host and port, for a connection that is meant to last.
Task<asio::ip::tcp::socket> connect_stream(Url url, std::optional<Proxy> proxy, Seconds timeout);

/// A stream whose handshake accepts only a trusted certificate for `host`. The roots are the
/// system's, or those of `SSL_CERT_FILE`.
TlsStream tls_stream(asio::ip::tcp::socket socket, const std::string& host);

}  // namespace vexlo::net
