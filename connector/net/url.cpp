/*
 * Splits an absolute address into its parts and puts queries together. The origin, up to the first
 * "/", "?" or "#", goes through the strict URL parser, which also decodes user name, password and
 * host. Path and query are cut out of the original text and stay encoded. Queries are split and
 * joined as written, so a pair from `split_query` can go through `with_query` without being
 * encoded twice.
 */
#include "net/url.hpp"

#include <stdexcept>
#include <utility>

#include <boost/url/encode.hpp>
#include <boost/url/grammar/lut_chars.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>

namespace vexlo::net {
namespace {

namespace urls = boost::urls;

// The "%" belongs to the set so that an escape such as "%20" passes as it is and does not become
// "%2520".
constexpr auto kQueryChars =
    urls::unreserved_chars + urls::grammar::lut_chars("%!$&'()*+,;=:@/?[]|");

// Boost.URL's own conversion lets a number that is too large wrap around.
std::uint16_t port_number(std::string_view digits) {
  if (digits.empty()) return 0;
  const auto port = parse_integer(digits);
  // Without the range test 65536 would be cast to 0, which stands for "no port".
  if (!port || !std::in_range<std::uint16_t>(*port))
    throw std::invalid_argument("Not a valid port.");
  return static_cast<std::uint16_t>(*port);
}

}  // namespace

Url Url::parse(std::string_view address) {
  // Servers accept paths and queries that the grammar does not, so only the origin is checked.
  constexpr std::string_view kAfterScheme = "://";
  const auto scheme_end = address.find(kAfterScheme);
  const auto origin =
      address.substr(0, address.find_first_of("/?#", scheme_end + kAfterScheme.size()));
  const auto parsed = urls::parse_uri(origin);
  if (scheme_end == std::string_view::npos || !parsed || parsed->encoded_host().empty()) {
    throw std::invalid_argument("Not a valid absolute address.");
  }

  const auto target = split_at(address.substr(origin.size()), '#').first;
  const auto [path, query] = split_at(target, '?');
  return {.scheme = lower_case(parsed->scheme()),
          .username = parsed->user(),
          .password = parsed->password(),
          .host = lower_case(parsed->host()),
          .port = port_number(parsed->port()),
          .path = std::string(path.empty() ? "/" : path),
          .query = std::string(query)};
}

bool is_domain_name(std::string_view host) {
  return host.find('.') != std::string_view::npos && !host.starts_with('[') &&
         host.find_first_not_of("0123456789.") != std::string_view::npos;
}

std::string percent_encode(std::string_view text) {
  return urls::encode(text, urls::unreserved_chars);
}

Params split_query(std::string_view query) {
  Params params;
  while (!query.empty()) {
    const auto [pair, rest] = split_at(query, '&');
    const auto [key, value] = split_at(pair, '=');
    if (!key.empty()) params.set(key, std::string(value));
    query = rest;
  }
  return params;
}

std::string with_query(std::string_view address, const Params& params) {
  std::string query;
  for (const auto& [key, value] : params) {
    // A "&" or "=" inside a value passes unchanged, so a caller who means it literally has to
    // encode it beforehand.
    query += query.empty() ? '?' : '&';
    query.append(key).append("=").append(value);
  }
  std::string url(address);
  for (const char byte : query) {
    const std::string_view one(&byte, 1);
    url += kQueryChars(byte) ? std::string(one) : percent_encode(one);
  }
  return url;
}

}  // namespace vexlo::net
