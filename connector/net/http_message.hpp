#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "net/text_map.hpp"

namespace vexlo::net {

inline constexpr int kStatusOk = 200;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  Headers headers;
  std::string body;
};

struct HttpResponse {
  int status = 0;
  /// The values of a repeated header are joined by ", ".
  Headers headers;
  std::string body;
  /// The Set-Cookie headers one by one, since joining them is ambiguous.
  std::vector<std::string> set_cookies;
  /// The request that this answers, where whoever built the response tells it.
  std::optional<HttpRequest> request;

  /// The body with every undecodable byte replaced.
  std::string text() const;

  /// Throws `JsonDecodeError`.
  nlohmann::ordered_json json() const;
};

}  // namespace vexlo::net
