#include "net/cookies.hpp"

#include <curl/curl.h>
#include <re2/re2.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <stdexcept>

#include "net/url.hpp"

namespace vexlo::net {
namespace {

bool is_safe(std::string_view name, std::string_view value) {
  return !name.empty() && name.find_first_of("=; ") == std::string_view::npos &&
         value.find(';') == std::string_view::npos && !has_control_characters(name) &&
         !has_control_characters(value);
}

void require_safe(std::string_view name, std::string_view value) {
  if (!is_safe(name, value)) throw std::invalid_argument("A cookie holds a forbidden character.");
}

bool is_flag(std::string_view lower_name) {
  return lower_name == "secure" || lower_name == "httponly";
}

bool is_attribute(std::string_view lower_name) {
  constexpr std::array kNames{"expires", "path",    "comment", "domain",
                              "max-age", "version", "samesite"};
  return is_flag(lower_name) || std::find(kNames.begin(), kNames.end(), lower_name) != kNames.end();
}

std::string unquoted(std::string value) {
  if (!value.starts_with('"')) return value;
  static const RE2 kEscape(R"(\\(.))", RE2::Latin1);
  value = value.substr(1, value.size() - 2);
  RE2::GlobalReplace(&value, kEscape, R"(\1)");
  return value;
}

bool domain_matches(std::string_view domain, std::string_view host) {
  if (!domain.starts_with('.')) return host == domain;
  return host == domain.substr(1) || host.ends_with(domain);
}

bool path_matches(std::string_view cookie_path, std::string_view path) {
  return path.starts_with(cookie_path) &&
         (cookie_path.ends_with('/') || path.size() == cookie_path.size() ||
          path[cookie_path.size()] == '/');
}

bool same_place(const Cookie& a, const Cookie& b) {
  return a.name == b.name && a.domain == b.domain && a.path == b.path;
}

Headers attributes_of(std::string_view text) {
  Headers attributes;
  while (!text.empty()) {
    const auto [attribute, rest] = split_at(text, ';');
    const auto [name, value] = split_at(attribute, '=');
    attributes.set(trim(name), std::string(trim(value)));
    text = rest;
  }
  return attributes;
}

// A jar lives for one live, so the only expiry that matters is the one that deletes a cookie.
bool is_expired(const Headers& attributes) {
  if (const auto age = parse_integer(attributes.get("Max-Age").value_or(""))) return *age <= 0;
  const std::time_t expiry = curl_getdate(attributes.get("Expires").value_or("").c_str(), nullptr);
  return expiry >= 0 && expiry <= std::time(nullptr);
}

/// Where a cookie from `host` may go; none when it claims a domain that is not the host's.
std::optional<std::string> domain_of(const Headers& attributes, const std::string& host) {
  std::string claimed = lower_case(attributes.get("Domain").value_or(""));
  if (claimed.starts_with('.')) claimed.erase(0, 1);
  if (claimed.empty()) return host;
  if (!is_domain_name(claimed)) return claimed == host ? std::optional(host) : std::nullopt;
  claimed.insert(0, ".");
  return domain_matches(claimed, host) ? std::optional(claimed) : std::nullopt;
}

std::string path_of(const Headers& attributes, const std::string& request_path) {
  std::string claimed = attributes.get("Path").value_or("");
  if (claimed.starts_with('/')) return claimed;
  return request_path.substr(0, std::max<std::size_t>(request_path.rfind('/'), 1));
}

}  // namespace

std::optional<std::string> CookieJar::get(std::string_view name) const {
  const auto cookie = std::ranges::find(cookies_, name, &Cookie::name);
  return cookie == end() ? std::nullopt : std::optional(cookie->value);
}

void CookieJar::set(Cookie cookie) {
  require_safe(cookie.name, cookie.value);
  for (Cookie& held : cookies_) {
    if (!same_place(held, cookie)) continue;
    held = std::move(cookie);
    return;
  }
  cookies_.push_back(std::move(cookie));
}

void CookieJar::replace(Cookie cookie) {
  require_safe(cookie.name, cookie.value);
  remove(cookie.name);
  cookies_.push_back(std::move(cookie));
}

void CookieJar::remove(std::string_view name) {
  std::erase_if(cookies_, [name](const Cookie& cookie) { return cookie.name == name; });
}

void CookieJar::store(std::string_view url, std::string_view set_cookie) {
  const Url source = Url::parse(url);
  const auto [pair, rest] = split_at(set_cookie, ';');
  const auto [name, value] = split_at(pair, '=');
  const Headers attributes = attributes_of(rest);
  const auto domain = domain_of(attributes, source.host);
  if (!domain || name == pair || !is_safe(trim(name), trim(value))) return;

  Cookie cookie{.name = std::string(trim(name)),
                .value = std::string(trim(value)),
                .domain = *domain,
                .path = path_of(attributes, source.path),
                .secure = attributes.get("Secure").has_value()};
  if (is_expired(attributes)) {
    std::erase_if(cookies_, [&](const Cookie& held) { return same_place(held, cookie); });
  } else {
    set(std::move(cookie));
  }
}

CookieJar CookieJar::for_url(std::string_view url) const {
  const Url target = Url::parse(url);
  CookieJar allowed = *this;
  std::erase_if(allowed.cookies_, [&](const Cookie& cookie) {
    return !domain_matches(cookie.domain, target.host) || !path_matches(cookie.path, target.path) ||
           (cookie.secure && !target.uses_tls());
  });
  return allowed;
}

std::string CookieJar::header() const {
  Params pairs;
  for (const Cookie& cookie : cookies_) pairs.set(cookie.name, cookie.value);
  return cookie_header(pairs);
}

std::string cookie_header(const Params& cookies) {
  std::string header;
  for (const auto& [name, value] : cookies) {
    require_safe(name, value);
    header.append(header.empty() ? "" : "; ").append(name).append("=").append(value);
  }
  return header;
}

Params parse_cookie_string(std::string_view text) {
  // A name and maybe a value: a quoted text, the date of an Expires attribute, or a plain word.
  static const RE2 kItem(
      R"re(([^\s=;"]+)(?:\s*(=)\s*("(?:[^\\"]|\\.)*"|\w{3},\s[\w\s-]{9,11}\s[\d:]{8}\sGMT|[^\s;"]*))?(?:\s*;\s*|\s+|$))re",
      RE2::Latin1);

  Params cookies;
  text = trim(text);
  re2::StringPiece rest(text.data(), text.size());
  while (!rest.empty()) {
    std::string name, equals, value;
    if (!RE2::Consume(&rest, kItem, &name, &equals, &value)) return {};
    const std::string lower_name = lower_case(name);
    if (equals.empty() && !is_flag(lower_name)) return {};
    if (is_attribute(lower_name)) {
      if (cookies.empty()) return {};
      continue;
    }
    value = unquoted(value);
    if (!is_safe(name, value)) return {};
    cookies.set(name, value);
  }
  return cookies;
}

}  // namespace vexlo::net
