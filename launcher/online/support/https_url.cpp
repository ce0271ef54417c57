#include "online/support/https_url.hpp"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <re2/re2.h>

#include "online/support/text.hpp"

namespace vexlo::online {
namespace {

constexpr std::uint64_t kDefaultPort = 443;

// What each part escapes besides spaces, control characters and bytes beyond ASCII.
constexpr std::string_view kFragmentSet = "\"<>`";
constexpr std::string_view kQuerySet = "\"<>'";
constexpr std::string_view kPathSet = "\"<>`{}";
constexpr std::string_view kUserInfoSet = "\"<>`{}:;=@[]^|";

std::string percent_encode(std::string_view text, std::string_view set) {
  std::string encoded;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    if (byte <= ' ' || byte > '~' || set.find(letter) != std::string_view::npos) {
      encoded += fmt::format("%{:02X}", byte);
    } else {
      encoded += letter;
    }
  }
  return encoded;
}

std::string without_white_space(std::string_view text) {
  const auto blank = [](unsigned char byte) { return byte <= ' '; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::string kept(text);
  std::erase_if(kept,
                [](char letter) { return letter == '\t' || letter == '\n' || letter == '\r'; });
  return kept;
}

std::string normal_user_info(std::string_view user, std::string_view password) {
  auto text = percent_encode(user, kUserInfoSet);
  if (!password.empty()) text += ":" + percent_encode(password, kUserInfoSet);
  return text.empty() ? text : text + "@";
}

std::string normal_path(std::string path) {
  std::ranges::replace(path, '\\', '/');
  std::vector<std::string> kept;
  bool ends_in_dots = false;
  for (const auto segment : split(path.empty() ? path : path.erase(0, 1), '/')) {
    const auto plain = percent_decode(segment);
    ends_in_dots = plain == "." || plain == "..";
    if (plain == ".." && !kept.empty()) kept.pop_back();
    if (!ends_in_dots) kept.push_back(percent_encode(segment, kPathSet));
  }
  if (ends_in_dots) kept.emplace_back();
  return fmt::format("/{}", fmt::join(kept, "/"));
}

}  // namespace

std::optional<HttpsUrl> parse_https_url(std::string_view text) {
  static const RE2 address(R"((?i:https):[/\\]*)"
                           R"((?:([^/\\?#:]*)(?::([^/\\?#]*))?@)?)"  // user and password
                           R"(([^/\\?#:@]+)(?::(\d*))?)"             // host and port
                           R"(([/\\][^?#]*)?(\?[^#]*)?(#.*)?)",      // path, query and fragment
                           RE2::Latin1);
  static const RE2 plain_host("[a-z0-9._-]+");

  std::string user, password, host, port, path, query, fragment;
  if (!RE2::FullMatch(without_white_space(text), address, &user, &password, &host, &port, &path,
                      &query, &fragment)) {
    return std::nullopt;
  }
  HttpsUrl url{.host = ascii_lower(percent_decode(host)), .path = normal_path(path)};
  const auto port_number = port.empty() ? kDefaultPort : parse_decimal(port);
  if (!port_number || *port_number > std::numeric_limits<std::uint16_t>::max() ||
      !RE2::FullMatch(url.host, plain_host)) {
    return std::nullopt;
  }
  url.text = "https://" + normal_user_info(user, password) + url.host +
             (*port_number == kDefaultPort ? "" : fmt::format(":{}", *port_number)) + url.path +
             percent_encode(query, kQuerySet) + percent_encode(fragment, kFragmentSet);
  return url;
}

}  // namespace vexlo::online
