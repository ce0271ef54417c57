#pragma once

#include <memory>
#include <optional>
#include <string>

#include "live_client/web/session_guard.hpp"
#include "sign_client/client.hpp"

namespace vexlo::sign {
struct ProxySignResult;
}

namespace vexlo::live {

struct SignerOptions {
  /// Else `SIGN_API_KEY`, else the default; without any, the service is used anonymously.
  std::optional<std::string> sign_api_key;
  /// Else `SIGN_API_URL`, else the default.
  std::optional<std::string> sign_api_base;
  net::HttpOptions http;
};

struct SignRequest {
  std::string url;
  std::string method = "GET";
  std::string sign_url_type = "xhr";
  std::string payload;
  std::string user_agent;
  AccountSession session;
};

/// The client's side of the sign service.
class TikTokSigner {
 public:
  explicit TikTokSigner(const SignerOptions& options = {});

  sign::Client& sdk_client() { return *sdk_client_; }

  /// The address of the sign service in use; empty when none is configured.
  const std::string& base_url() const { return sdk_client_->settings().base_url; }

  /// Has an address signed; the result's `signed_url` is a text. Fails with a `SignAPIError`.
  Task<sign::ProxySignResult> webcast_sign(SignRequest request);

 private:
  std::unique_ptr<sign::Client> sdk_client_;
};

}  // namespace vexlo::live
