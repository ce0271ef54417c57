#include "net/tunnel.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include <boost/asio/this_coro.hpp>

#include "net/curl_transfer.hpp"
#include "net/error.hpp"

namespace vexlo::net {
namespace {

using asio::ip::tcp;

/// Closes curl's sockets for it, except for the one that has been taken over.
struct SocketKeeper {
  asio::any_io_executor executor;
  curl_socket_t kept = CURL_SOCKET_BAD;

  static int close(void* self, curl_socket_t handle) {
    const auto& keeper = *static_cast<SocketKeeper*>(self);
    if (handle == keeper.kept) return 0;
    boost::system::error_code error;
    tcp::socket(keeper.executor).assign(tcp::v4(), handle, error);
    return error ? 1 : 0;
  }
};

Task<> connect(std::optional<Proxy> proxy, std::string address, Seconds timeout,
               SocketKeeper& keeper) {
  CurlDriver driver;
  CurlTransfer transfer(driver, address, timeout, proxy);
  transfer.set(CURLOPT_CONNECT_ONLY, 1L);
  transfer.set(CURLOPT_HTTPPROXYTUNNEL, 1L);
  transfer.set(CURLOPT_CLOSESOCKETFUNCTION, &SocketKeeper::close);
  transfer.set(CURLOPT_CLOSESOCKETDATA, &keeper);
  co_await transfer.perform();
  keeper.kept = transfer.info<curl_socket_t>(CURLINFO_ACTIVESOCKET);
}

}  // namespace

void require_tunnel_support(const Proxy& proxy) {
  if (proxy.type == ProxyType::kHttps || proxy.type == ProxyType::kSocks5h) {
    throw std::invalid_argument("Only an http, socks4 or socks5 proxy can carry a WebSocket.");
  }
  if (proxy.host.empty() || proxy.port == 0) {
    throw std::invalid_argument("A proxy needs a host and a port.");
  }
}

Task<tcp::socket> open_tunnel(std::optional<Proxy> proxy, std::string host, std::uint16_t port,
                              Seconds timeout) {
  if (proxy) require_tunnel_support(*proxy);
  SocketKeeper keeper{co_await asio::this_coro::executor};
  co_await connect(proxy, fmt::format("http://{}:{}", host, port), timeout, keeper);
  if (keeper.kept == CURL_SOCKET_BAD) throw ConnectError("the other side hung up at once");
  co_return tcp::socket(keeper.executor, tcp::v4(), keeper.kept);
}

}  // namespace vexlo::net
