#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "live_client/base/errors.hpp"
#include "net/http_message.hpp"

namespace vexlo::live {

using SharedResponse = std::shared_ptr<const net::HttpResponse>;

/// A failure of the sign service, with its answer where there was one.
class SignAPIError : public ZerEraDidiError {
 public:
  enum class ErrorReason {
    RATE_LIMIT = 1,
    CONNECT_ERROR = 2,
    EMPTY_PAYLOAD = 3,
    SIGN_NOT_200 = 4,
    EMPTY_COOKIES = 5,
    PREMIUM_ENDPOINT = 6,
    AUTHENTICATED_WS = 7,
  };

  SignAPIError(ErrorReason reason, Texts texts, SharedResponse response = nullptr)
      : SignAPIError("SignAPIError", reason, std::move(texts), std::move(response)) {}

  ErrorReason reason() const { return reason_; }
  const SharedResponse& response() const { return response_; }
  std::optional<std::string> log_id() const { return header("X-Request-Id"); }
  std::optional<std::string> agent_id() const { return header("X-Agent-Id"); }

  /// Frames a text of the sign service in a box that starts on a new line.
  static std::string format_sign_server_message(std::string_view message);

 protected:
  SignAPIError(std::string_view class_name, ErrorReason reason, Texts texts,
               SharedResponse response);

  std::optional<std::string> header(std::string_view name) const;

 private:
  ErrorReason reason_;
  SharedResponse response_;
};

/// A sign service error with nothing of its own but its name and reason.
template <ClassName Name, SignAPIError::ErrorReason Reason>
class SignError : public SignAPIError {
 public:
  explicit SignError(Texts texts, SharedResponse response = nullptr)
      : SignAPIError(Name.text, Reason, std::move(texts), std::move(response)) {}
};

using UnexpectedSignatureError =
    SignError<"UnexpectedSignatureError", SignAPIError::ErrorReason::SIGN_NOT_200>;
using SignatureMissingTokensError =
    SignError<"SignatureMissingTokensError", SignAPIError::ErrorReason::EMPTY_PAYLOAD>;
using AuthenticatedWebSocketConnectionError =
    SignError<"AuthenticatedWebSocketConnectionError", SignAPIError::ErrorReason::AUTHENTICATED_WS>;

class PremiumEndpointError : public SignAPIError {
 public:
  PremiumEndpointError(Texts texts, std::string_view api_message,
                       SharedResponse response = nullptr);
};

class SignatureRateLimitError : public SignAPIError {
 public:
  /// The last "%s" of the first text stands for the seconds to wait; all before it is plain text.
  SignatureRateLimitError(const std::optional<std::string>& api_message, Texts texts,
                          const SharedResponse& response);

  /// The seconds to wait; none when the service did not say.
  static std::optional<std::int64_t> calculate_retry_after(const net::HttpResponse& response);
  std::optional<std::int64_t> retry_after() const { return calculate_retry_after(*response()); }

  /// The Unix time from which requests are accepted again. Throws `std::out_of_range` when the
  /// service did not say.
  std::int64_t reset_time() const;
};

}  // namespace vexlo::live
