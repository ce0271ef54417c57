#pragma once

#include <optional>
#include <random>
#include <string>

#include "live_client/web/signer.hpp"
#include "net/cookies.hpp"
#include "net/http_session.hpp"

namespace vexlo::live {

struct WebClientOptions {
  /// For the requests to TikTok; wins over `http.proxy`. The sign service's is in `signer`.
  std::optional<net::Proxy> web_proxy;
  /// Laid over the defaults.
  net::Params params;
  net::Headers headers;
  net::Params cookies;
  net::HttpOptions http;
  SignerOptions signer;
};

struct RequestOptions {
  /// Sent as they stand: percent-encode whatever came from outside.
  net::Params extra_params;
  net::Headers extra_headers;
  /// Null: the client's own session.
  net::HttpSession* http_client = nullptr;
  bool base_params = true;
  bool base_headers = true;
  /// Off, the account's cookies stay behind even when the address is TikTok's.
  bool account_cookies = true;
  bool sign_url = false;
  /// Else the request's own method.
  std::optional<std::string> sign_url_method;
  std::string sign_url_type = "xhr";
  std::string sign_url_payload;
};

/// The HTTP session towards TikTok with its cookies, default parameters and headers, and the
/// signer. Building it makes no request.
class TikTokHTTPClient {
 public:
  explicit TikTokHTTPClient(const WebClientOptions& options = {});

  /// Returns the answer whatever its status; transport errors pass unchanged.
  Task<net::HttpResponse> get(std::string url, RequestOptions options = {});

  /// The request that `get` would send, with a fresh `device_id` and signed if asked.
  Task<net::HttpRequest> build_request(std::string method, std::string url, RequestOptions options);

  /// Logs in with an account's session id; an empty data centre leaves the present one.
  void set_session(const std::string& session_id, const std::string& tt_target_idc = "");

  /// The given session, with the cookies standing in for what it leaves empty.
  AccountSession account_session(AccountSession given = {}) const;

  /// Stores a cookie for TikTok's domain, in place of every other of that name.
  void set_platform_cookie(const std::string& name, const std::string& value);

  /// No request is sent afterwards.
  void close();

  net::Params params;
  net::Headers headers;
  net::CookieJar cookies;
  TikTokSigner signer;

 private:
  std::string address_for(std::string_view url, const RequestOptions& options) const;
  Task<> sign(net::HttpRequest& request, const RequestOptions& options);
  void attach_cookies(net::HttpRequest& request, const RequestOptions& options) const;

  net::HttpSession session_;
  std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace vexlo::live
