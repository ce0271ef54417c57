#include "live_client/web/signer.hpp"

#include <fmt/core.h>

#include <boost/algorithm/string/case_conv.hpp>

#include "live_client/base/sign_errors.hpp"
#include "live_client/web/defaults.hpp"
#include "net/url.hpp"
#include "sign_client/endpoints.hpp"

namespace vexlo::live {
namespace {

using SignAnswer = sign::Response<sign::sign_webcast_url::Reply>;

constexpr int kCodeNotPermitted = 403;

std::string first_given(const std::optional<std::string>& argument, const char* variable,
                        const std::string& fallback) {
  if (argument && !argument->empty()) return *argument;
  return environment_setting(variable).value_or(fallback);
}

std::unique_ptr<sign::Client> new_sdk_client(const SignerOptions& options) {
  const WebDefaults& defaults = web_defaults();
  sign::ClientSettings settings{
      .base_url = first_given(options.sign_api_base, "SIGN_API_URL", defaults.tiktok_sign_url),
      .headers = {{"User-Agent", fmt::format("ZerEraDidi/{}", PACKAGE_VERSION)}},
      .http = options.http};
  const std::string key =
      first_given(options.sign_api_key, "SIGN_API_KEY", defaults.tiktok_sign_api_key.value_or(""));
  if (key.empty()) return std::make_unique<sign::Client>(std::move(settings));
  return std::make_unique<sign::AuthenticatedClient>(
      std::move(settings),
      sign::Credentials{.token = key, .prefix = "", .auth_header_name = "X-Api-Key"});
}

std::string without_signature(std::string_view url) {
  const auto [address, query] = net::split_at(url, '?');
  net::Params params = net::split_query(query);
  for (const char* token : {"X-Bogus", "X-Gnarly", "msToken"}) params.erase(token);
  return net::with_query(address, params);
}

sign::SignTikTokUrlBody body_for(const SignRequest& request, std::string_view sign_url) {
  sign::SignTikTokUrlBody body{
      .url = without_signature(request.url),
      .user_agent = request.user_agent,
      .method =
          sign::from_text<sign::SignTikTokUrlBodyMethod>(boost::to_upper_copy(request.method)),
      .type_ = sign::from_text<sign::SignTikTokUrlBodyType>(request.sign_url_type)};
  if (!request.payload.empty()) body.payload = request.payload;
  if (check_authenticated_session(request.session, sign_url)) {
    body.session_id = request.session.session_id;
    body.tt_target_idc = request.session.tt_target_idc;
  }
  return body;
}

void require_permission(const auto& record, const SharedResponse& response) {
  if (!record.code.is_number() || sign::whole_code(record.code) != kCodeNotPermitted) return;
  throw PremiumEndpointError(
      {"You do not have permission from the signature provider to sign this URL."},
      sign::text_or_empty(record.message), response);
}

sign::ProxySignResult result_of(const SignAnswer& answer) {
  namespace endpoint = sign::sign_webcast_url;
  const SharedResponse response = std::make_shared<net::HttpResponse>(net::HttpResponse{
      .status = answer.status_code,
      .headers = answer.headers,
      .body = answer.content,
      .request = net::HttpRequest{.method = endpoint::kMethod, .url = endpoint::kPath}});
  if (!answer.parsed) {
    throw UnexpectedSignatureError({"Failed to parse response from signing request."}, response);
  }
  std::visit([&](const auto& record) { require_permission(record, response); }, *answer.parsed);

  const auto* record = std::get_if<sign::SignTikTokUrlResponse>(&*answer.parsed);
  if (record == nullptr) {
    throw SignatureMissingTokensError({"Missing response data object!"}, response);
  }
  const std::string url = record->response ? sign::text_or_empty(record->response->signed_url) : "";
  if (url.empty()) {
    throw SignatureMissingTokensError({"Missing signed_url in response data!"}, response);
  }
  if (url.find("msToken") == std::string::npos) {
    throw SignatureMissingTokensError(
        {"Failed to sign a request due to missing tokens in response!"}, response);
  }
  return *record->response;
}

}  // namespace

TikTokSigner::TikTokSigner(const SignerOptions& options) : sdk_client_(new_sdk_client(options)) {}

Task<sign::ProxySignResult> TikTokSigner::webcast_sign(SignRequest request) {
  SignAnswer answer;
  try {
    answer = co_await sign::sign_webcast_url::call(*sdk_client_, body_for(request, base_url()));
  } catch (const std::exception& error) {
    rethrow_as(error, UnexpectedSignatureError({"Failed to sign a request due to an error."}));
  }
  co_return result_of(answer);
}

}  // namespace vexlo::live
