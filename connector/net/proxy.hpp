#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexlo::net {

enum class ProxyType {
  kHttp,
  kHttps,
  kSocks4,
  kSocks5,
  /// SOCKS5 with host names resolved by the proxy.
  kSocks5h,
};

struct Proxy {
  ProxyType type = ProxyType::kHttp;
  std::string host;
  std::uint16_t port = 0;
  std::string username;
  std::string password;

  /// Reads `scheme://[username:password@]host:port`, or throws `std::invalid_argument`.
  static Proxy parse(std::string_view url);

  /// The proxy's address without its credentials.
  std::string url() const;

  bool operator==(const Proxy&) const = default;
};

}  // namespace vexlo::net
