#pragma once

#include <string>
#include <string_view>

#include "net/http_session.hpp"

namespace vexlo::sign {

/// How the connector's self-test names this component.
inline constexpr std::string_view kComponentName = "sign_client";

/// One request to a path below the service's base address.
struct RequestDescription {
  std::string method;
  std::string path;
  /// Not yet encoded.
  net::Params params;
  net::Headers headers;
  std::string body;
};

struct ClientSettings {
  std::string base_url;
  net::Params cookies;
  net::Headers headers;
  bool raise_on_unexpected_status = false;
  /// Time limit, redirects and proxy.
  net::HttpOptions http;
};

/// The connection to the sign service. Requests carry its own headers and cookies and no others.
class Client {
 public:
  explicit Client(ClientSettings settings);
  virtual ~Client() = default;

  const ClientSettings& settings() const { return settings_; }

  /// Returns the answer whatever its status. Throws `std::invalid_argument` without a base address.
  Task<net::HttpResponse> send(RequestDescription description);

  void close() { session_.close(); }

 private:
  ClientSettings settings_;
  net::HttpSession session_;
};

struct Credentials {
  std::string token;
  /// Written before the token, unless empty.
  std::string prefix = "Bearer";
  std::string auth_header_name = "Authorization";
};

/// A client that sends an API key with every request.
class AuthenticatedClient : public Client {
 public:
  AuthenticatedClient(ClientSettings settings, const Credentials& credentials);
};

}  // namespace vexlo::sign
