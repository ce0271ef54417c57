#pragma once

#include <optional>
#include <string>

#include "net/text_map.hpp"

namespace vexlo::live {

/// How the client names itself to the sign service.
inline constexpr const char* CLIENT_NAME = "vexlo-conector";

inline constexpr const char* kSessionCookie = "sessionid";
inline constexpr const char* kDataCentreCookie = "tt-target-idc";

/// The value of an environment variable; none when it is unset or empty.
std::optional<std::string> environment_setting(const char* name);

/// The defaults of the web client and of the push connection. Parameter values go on the wire as
/// they stand, so they are kept percent-encoded.
struct WebDefaults {
  /// Takes the two TikTok addresses from `TIKTOK_APP_URL` and `TIKTOK_WEBCAST_URL` where set.
  WebDefaults();

  /// Scheme and host, without a trailing "/".
  std::string tiktok_app_url;
  /// Scheme, host and "/webcast".
  std::string tiktok_webcast_url;
  /// Empty: there is no sign service that everyone may use. `SIGN_API_URL` wins over it.
  std::string tiktok_sign_url;
  /// Counts for the clients built after it is set. `SIGN_API_KEY` wins over it.
  std::optional<std::string> tiktok_sign_api_key;

  net::Params web_client_params;
  net::Headers web_client_headers;
  net::Params web_client_cookies;
  net::Params ws_client_params;
  std::string ws_client_params_append_str;

  /// The domain that TikTok's cookies are stored for; it follows `tiktok_app_url`.
  std::string cookie_domain() const;
};

/// The one record of the process, read at the moment of use.
WebDefaults& web_defaults();

}  // namespace vexlo::live
