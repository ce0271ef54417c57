#include "net/stream_setup.hpp"

#include <boost/algorithm/string/trim.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>

#include "net/tunnel.hpp"

namespace vexlo::net {
namespace {

using asio::ip::tcp;

constexpr std::uint16_t kPlainPort = 80;
constexpr std::uint16_t kTlsPort = 443;

/// Writes to a peer that has vanished succeed into the kernel's buffer, and Linux would go on
/// resending them for a quarter of an hour. Other systems give up soon enough by themselves.
void give_up_on_a_silent_peer([[maybe_unused]] tcp::socket& socket) {
#ifdef TCP_USER_TIMEOUT
  constexpr unsigned kMilliseconds = 30'000;
  ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_USER_TIMEOUT, &kMilliseconds,
               sizeof kMilliseconds);
#endif
}

}  // namespace

Task<tcp::socket> connect_stream(Url url, std::optional<Proxy> proxy, Seconds timeout) {
  const std::uint16_t usual_port = url.uses_tls() ? kTlsPort : kPlainPort;
  tcp::socket socket = co_await open_tunnel(std::move(proxy), url.host,
                                            url.port == 0 ? usual_port : url.port, timeout);
  give_up_on_a_silent_peer(socket);
  co_return socket;
}

TlsStream tls_stream(tcp::socket socket, const std::string& host) {
  // The stream keeps its own reference to OpenSSL's context.
  asio::ssl::context context(asio::ssl::context::tls_client);
  context.set_default_verify_paths();
  TlsStream stream(std::move(socket), context);

  const std::string name = boost::trim_copy_if(host, boost::is_any_of("[]"));
  stream.set_verify_mode(asio::ssl::verify_peer);
  stream.set_verify_callback(asio::ssl::host_name_verification(name));

  boost::system::error_code not_an_ip_address;
  asio::ip::make_address(name, not_an_ip_address);
  if (not_an_ip_address) SSL_set_tlsext_host_name(stream.native_handle(), name.c_str());
  return stream;
}

}  // namespace vexlo::net
