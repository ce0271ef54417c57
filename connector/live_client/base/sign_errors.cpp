#include "live_client/base/sign_errors.hpp"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace vexlo::live {
namespace {

using ErrorReason = SignAPIError::ErrorReason;

Texts with_reason(ErrorReason reason, Texts texts) {
  constexpr std::array kNames{"RATE_LIMIT",      "CONNECT_ERROR", "EMPTY_PAYLOAD",
                              "SIGN_NOT_200",    "EMPTY_COOKIES", "PREMIUM_ENDPOINT",
                              "AUTHENTICATED_WS"};
  texts.insert(texts.begin(), fmt::format("[{}]", kNames.at(static_cast<std::size_t>(reason) - 1)));
  return texts;
}

Texts with_box(Texts texts, std::string_view api_message) {
  texts.push_back(SignAPIError::format_sign_server_message(api_message));
  return texts;
}

Texts rate_limit_texts(const std::optional<std::string>& api_message, Texts texts,
                       const SharedResponse& response) {
  if (!response) throw std::invalid_argument("A rate limit error needs its response.");
  constexpr std::string_view kPlaceholder = "%s";
  const auto wait = SignatureRateLimitError::calculate_retry_after(*response);
  std::string& first = texts.at(0);
  if (const auto position = first.rfind(kPlaceholder); position != std::string::npos) {
    first.replace(position, kPlaceholder.size(), wait ? std::to_string(*wait) : "a few");
  }
  return api_message && !api_message->empty() ? with_box(std::move(texts), *api_message) : texts;
}

std::size_t code_points(std::string_view text) {
  return static_cast<std::size_t>(
      std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

SignAPIError::SignAPIError(std::string_view class_name, ErrorReason reason, Texts texts,
                           SharedResponse response)
    : ZerEraDidiError(class_name, with_reason(reason, std::move(texts))),
      reason_(reason),
      response_(std::move(response)) {}

std::optional<std::string> SignAPIError::header(std::string_view name) const {
  return response_ ? response_->headers.get(name) : std::nullopt;
}

std::string SignAPIError::format_sign_server_message(std::string_view message) {
  constexpr std::string_view kTitle = "SIGN SERVER MESSAGE";
  message = net::trim(message);
  const std::size_t length = code_points(message);
  const std::size_t dashes = std::max(length, kTitle.size()) - kTitle.size();
  return fmt::format("\n\t|\n\t+{} {} {}+\n\t| {} |\n\t+{}+", std::string(dashes / 2, '-'), kTitle,
                     std::string(dashes - dashes / 2, '-'), message, std::string(length + 2, '-'));
}

PremiumEndpointError::PremiumEndpointError(Texts texts, std::string_view api_message,
                                           SharedResponse response)
    : SignAPIError("PremiumEndpointError", ErrorReason::PREMIUM_ENDPOINT,
                   with_box(std::move(texts), api_message), std::move(response)) {}

SignatureRateLimitError::SignatureRateLimitError(const std::optional<std::string>& api_message,
                                                 Texts texts, const SharedResponse& response)
    : SignAPIError("SignatureRateLimitError", ErrorReason::RATE_LIMIT,
                   rate_limit_texts(api_message, std::move(texts), response), response) {}

std::optional<std::int64_t> SignatureRateLimitError::calculate_retry_after(
    const net::HttpResponse& response) {
  return net::parse_integer(response.headers.get("RateLimit-Remaining").value_or(""));
}

std::int64_t SignatureRateLimitError::reset_time() const {
  const auto time = net::parse_integer(header("RateLimit-Reset").value_or(""));
  if (!time) throw std::out_of_range("The answer has no usable RateLimit-Reset header.");
  return *time;
}

}  // namespace vexlo::live
