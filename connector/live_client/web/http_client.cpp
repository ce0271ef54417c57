#include "live_client/web/http_client.hpp"

#include <array>
#include <cstdint>

#include "live_client/web/defaults.hpp"
#include "net/url.hpp"
#include "sign_client/sign_url_records.hpp"

namespace vexlo::live {
namespace {

/// The session id's cookie and its companions, which hold the same value.
constexpr std::array kAccountCookies{kSessionCookie, "sessionid_ss", "sid_tt"};

std::string new_device_id(std::mt19937_64& random) {
  constexpr std::uint64_t kSmallestOfTwentyDigits = 10'000'000'000'000'000'000U;
  return std::to_string(
      std::uniform_int_distribution<std::uint64_t>(kSmallestOfTwentyDigits)(random));
}

net::HttpOptions session_options(const WebClientOptions& options) {
  net::HttpOptions http = options.http;
  if (options.web_proxy) http.proxy = options.web_proxy;
  return http;
}

}  // namespace

TikTokHTTPClient::TikTokHTTPClient(const WebClientOptions& options)
    : params(web_defaults().web_client_params),
      headers(web_defaults().web_client_headers),
      signer(options.signer),
      session_(session_options(options)) {
  params.update(options.params);
  headers.update(options.headers);
  net::Params first_cookies = web_defaults().web_client_cookies;
  first_cookies.update(options.cookies);
  for (const auto& [name, value] : first_cookies) set_platform_cookie(name, value);
}

Task<net::HttpResponse> TikTokHTTPClient::get(std::string url, RequestOptions options) {
  const net::HttpRequest request = co_await build_request("GET", std::move(url), options);
  net::HttpSession& session = options.http_client != nullptr ? *options.http_client : session_;
  net::HttpResponse response = co_await session.send(request);
  for (const std::string& set_cookie : response.set_cookies) cookies.store(request.url, set_cookie);
  co_return response;
}

Task<net::HttpRequest> TikTokHTTPClient::build_request(std::string method, std::string url,
                                                       RequestOptions options) {
  params.set("device_id", new_device_id(random_));
  net::HttpRequest request{.method = std::move(method), .url = address_for(url, options)};
  if (options.base_headers) request.headers = headers;
  request.headers.update(options.extra_headers);
  if (options.sign_url) co_await sign(request, options);
  // Last, because signing may have changed the host.
  attach_cookies(request, options);
  co_return request;
}

void TikTokHTTPClient::set_session(const std::string& session_id,
                                   const std::string& tt_target_idc) {
  for (const char* name : kAccountCookies) set_platform_cookie(name, session_id);
  if (!tt_target_idc.empty()) set_platform_cookie(kDataCentreCookie, tt_target_idc);
}

AccountSession TikTokHTTPClient::account_session(AccountSession given) const {
  const net::CookieJar own = cookies.for_url(web_defaults().tiktok_app_url);
  if (given.session_id.empty()) given.session_id = own.get(kSessionCookie).value_or("");
  if (given.tt_target_idc.empty()) given.tt_target_idc = own.get(kDataCentreCookie).value_or("");
  return given;
}

void TikTokHTTPClient::set_platform_cookie(const std::string& name, const std::string& value) {
  const WebDefaults& defaults = web_defaults();
  cookies.replace({.name = name,
                   .value = value,
                   .domain = defaults.cookie_domain(),
                   .secure = net::Url::parse(defaults.tiktok_app_url).uses_tls()});
}

void TikTokHTTPClient::close() {
  session_.close();
  signer.sdk_client().close();
}

std::string TikTokHTTPClient::address_for(std::string_view url,
                                          const RequestOptions& options) const {
  const auto [address, own_query] = net::split_at(net::split_at(url, '#').first, '?');
  net::Params query = options.base_params ? params : net::Params{};
  query.update(net::split_query(own_query));
  query.update(options.extra_params);
  return net::with_query(address, query);
}

Task<> TikTokHTTPClient::sign(net::HttpRequest& request, const RequestOptions& options) {
  const sign::ProxySignResult result =
      co_await signer.webcast_sign({.url = request.url,
                                    .method = options.sign_url_method.value_or(request.method),
                                    .sign_url_type = options.sign_url_type,
                                    .payload = options.sign_url_payload,
                                    .user_agent = headers.get("User-Agent").value_or(""),
                                    .session = account_session()});
  request.url = sign::text_or_empty(result.signed_url);
  const std::string user_agent = sign::text_or_empty(result.user_agent);
  if (!user_agent.empty()) request.headers.set("User-Agent", user_agent);
}

void TikTokHTTPClient::attach_cookies(net::HttpRequest& request,
                                      const RequestOptions& options) const {
  net::CookieJar allowed = cookies.for_url(request.url);
  if (!options.account_cookies) {
    for (const char* name : kAccountCookies) allowed.remove(name);
  }
  if (!allowed.empty() && !request.headers.get("Cookie")) {
    request.headers.set("Cookie", allowed.header());
  }
}

}  // namespace vexlo::live
