#include "live_client/web/session_guard.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "live_client/base/sign_errors.hpp"
#include "live_client/web/defaults.hpp"

namespace vexlo::live {
namespace {

constexpr const char* kWhitelistVariable = "WHITELIST_AUTHENTICATED_SESSION_ID_HOST";

std::string_view without_scheme(std::string_view url) {
  constexpr std::string_view kAfterScheme = "://";
  const auto position = url.find(kAfterScheme);
  return position == std::string_view::npos ? url : url.substr(position + kAfterScheme.size());
}

void require_trusted_host(std::string_view host) {
  const auto trusted = environment_setting(kWhitelistVariable);
  if (!trusted) {
    throw AuthenticatedWebSocketConnectionError({fmt::format(
        "For your safety, this request has been BLOCKED. To understand why, see the reason below:\n"
        "\tA session id grants complete access to the account that it belongs to.\n"
        "\tIf you trust the Sign Server with it, name its host in the environment variable '{}'.",
        kWhitelistVariable)});
  }
  if (*trusted != host) {
    throw AuthenticatedWebSocketConnectionError({fmt::format(
        "The host '{0}' you set in '{1}' does not match the host '{2}' of the Sign Server. "
        "Please set the correct host in '{1}' to authorize the Sign Server.",
        *trusted, kWhitelistVariable, host)});
  }
}

}  // namespace

bool check_authenticated_session(const AccountSession& session, std::string_view sign_url,
                                 bool session_required) {
  if (session.session_id.empty()) {
    if (!session_required) return false;
    throw std::invalid_argument(
        "Session ID required to use this function. "
        "Set a session id with client.web.set_session(...)");
  }
  if (session.tt_target_idc.empty()) {
    throw std::invalid_argument("Target IDC must be passed when including a sessionId");
  }
  require_trusted_host(without_scheme(sign_url));
  return true;
}

}  // namespace vexlo::live
