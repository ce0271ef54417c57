#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/text_map.hpp"

namespace vexlo::net {

struct Cookie {
  std::string name;
  std::string value;
  /// With a leading dot the cookie also goes to every subdomain; without, to this host only.
  std::string domain;
  std::string path = "/";
  /// Only sent over TLS.
  bool secure = false;
};

class CookieJar {
 public:
  using value_type = Cookie;
  using const_iterator = std::vector<Cookie>::const_iterator;

  /// The value of the first cookie of that name.
  std::optional<std::string> get(std::string_view name) const;

  /// Adds a cookie or replaces the one of the same name, domain and path.
  /// Throws `std::invalid_argument` when name or value could break out of a Cookie header.
  void set(Cookie cookie);

  /// Like `set`, but no other cookie of that name remains.
  void replace(Cookie cookie);

  /// Removes every cookie of that name.
  void remove(std::string_view name);

  /// Takes in one Set-Cookie header that `url` answered with. An unusable one is ignored.
  void store(std::string_view url, std::string_view set_cookie);

  /// The cookies that may be sent to an address.
  CookieJar for_url(std::string_view url) const;

  /// All cookies as the value of a Cookie header.
  std::string header() const;

  bool empty() const { return cookies_.empty(); }
  const_iterator begin() const { return cookies_.begin(); }
  const_iterator end() const { return cookies_.end(); }

 private:
  std::vector<Cookie> cookies_;
};

/// The value of a Cookie header. Throws `std::invalid_argument` like `CookieJar::set`.
std::string cookie_header(const Params& cookies);

/// Reads the cookies of a text such as `a=1; Path=/; b="2"`, leaving out their attributes.
/// A text that does not parse as a whole gives none.
Params parse_cookie_string(std::string_view text);

}  // namespace vexlo::net
