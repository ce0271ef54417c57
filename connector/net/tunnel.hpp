#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/proxy.hpp"
#include "net/task.hpp"

#include <boost/asio/ip/tcp.hpp>

namespace vexlo::net {

/// Throws `std::invalid_argument` unless the proxy is an HTTP, SOCKS4 or SOCKS5 one with a host
/// and a port.
void require_tunnel_support(const Proxy& proxy);

/// A socket whose bytes reach `host` and `port` through the proxy, or directly without one.
/// Fails with `ConnectError` or `TimeoutError`.
Task<asio::ip::tcp::socket> open_tunnel(std::optional<Proxy> proxy, std::string host,
                                        std::uint16_t port, Seconds timeout);

}  // namespace vexlo::net
