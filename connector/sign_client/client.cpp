#include "sign_client/client.hpp"

#include <stdexcept>

#include "net/cookies.hpp"
#include "net/url.hpp"

namespace vexlo::sign {
namespace {

net::HttpRequest request_for(RequestDescription description, const ClientSettings& settings) {
  if (settings.base_url.empty()) {
    throw std::invalid_argument("The address of the sign service is not set (SIGN_API_URL).");
  }
  net::Params query;
  for (const auto& [key, value] : description.params) query.set(key, net::percent_encode(value));

  net::HttpRequest request{.method = std::move(description.method),
                           .url = net::with_query(settings.base_url + description.path, query),
                           .headers = settings.headers,
                           .body = std::move(description.body)};
  request.headers.update(description.headers);
  if (!settings.cookies.empty())
    request.headers.set("Cookie", net::cookie_header(settings.cookies));
  return request;
}

ClientSettings with_credentials(ClientSettings settings, const Credentials& credentials) {
  const std::string prefix = credentials.prefix.empty() ? "" : credentials.prefix + " ";
  settings.headers.set(credentials.auth_header_name, prefix + credentials.token);
  return settings;
}

}  // namespace

Client::Client(ClientSettings settings) : settings_(std::move(settings)), session_(settings_.http) {
  while (settings_.base_url.ends_with('/')) settings_.base_url.pop_back();
}

Task<net::HttpResponse> Client::send(RequestDescription description) {
  co_return co_await session_.send(request_for(std::move(description), settings_));
}

AuthenticatedClient::AuthenticatedClient(ClientSettings settings, const Credentials& credentials)
    : Client(with_credentials(std::move(settings), credentials)) {}

}  // namespace vexlo::sign
