#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexlo::online {

struct HttpsUrl {
  std::string host;  ///< In lower case, without the port.
  std::string path;  ///< Percent-encoded, with its dot segments resolved.
  std::string text;  ///< The whole address in its normal form.
};

/// Reads an https address as a browser does (the WHATWG URL Standard), so that what is checked is
/// what will be opened. Another scheme, or a host that is not a plain ASCII name, gives nothing.
std::optional<HttpsUrl> parse_https_url(std::string_view text);

}  // namespace vexlo::online
