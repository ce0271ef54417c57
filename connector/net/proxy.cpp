#include "net/proxy.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "net/url.hpp"

namespace vexlo::net {
namespace {

struct Scheme {
  std::string_view name;
  ProxyType type;
  std::uint16_t default_port;
};

constexpr std::array kSchemes{
    Scheme{"http", ProxyType::kHttp, 80},         Scheme{"https", ProxyType::kHttps, 443},
    Scheme{"socks4", ProxyType::kSocks4, 1080},   Scheme{"socks5", ProxyType::kSocks5, 1080},
    Scheme{"socks5h", ProxyType::kSocks5h, 1080},
};

}  // namespace

Proxy Proxy::parse(std::string_view url) {
  const Url parts = Url::parse(url);
  const auto scheme = std::ranges::find(kSchemes, parts.scheme, &Scheme::name);
  if (scheme == kSchemes.end()) {
    throw std::invalid_argument("Unknown proxy scheme: " + parts.scheme);
  }
  return {.type = scheme->type,
          .host = parts.host,
          .port = parts.port != 0 ? parts.port : scheme->default_port,
          .username = parts.username,
          .password = parts.password};
}

std::string Proxy::url() const {
  const auto scheme = std::ranges::find(kSchemes, type, &Scheme::type);
  return fmt::format("{}://{}:{}", scheme->name, host, port);
}

}  // namespace vexlo::net
