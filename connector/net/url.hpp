#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/text_map.hpp"

namespace vexlo::net {

/// The parts of an absolute address.
struct Url {
  std::string scheme;  ///< In lower case.
  std::string username;
  std::string password;
  std::string host;        ///< In lower case; an IPv6 address keeps its brackets.
  std::uint16_t port = 0;  ///< 0 when the address names none.
  std::string path;        ///< Still encoded; "/" when the address has none.
  std::string query;       ///< Still encoded, without the "?".

  /// Throws `std::invalid_argument` for anything but an absolute address with a host.
  static Url parse(std::string_view address);

  bool uses_tls() const { return scheme == "https" || scheme == "wss"; }
};

/// Whether a host can have subdomains: not an IP address or a single name such as "localhost".
bool is_domain_name(std::string_view host);

/// Encodes every byte but the unreserved characters of RFC 3986.
std::string percent_encode(std::string_view text);

/// The pairs of a query as they are written, without decoding.
Params split_query(std::string_view query);

/// Appends a query to an address without one. Only bytes that no address can hold are encoded.
std::string with_query(std::string_view address, const Params& params);

}  // namespace vexlo::net
