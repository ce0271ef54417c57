#pragma once

#include <string>
#include <string_view>

namespace vexlo::live {

/// The cookies of a logged-in account. An empty text counts as not given.
struct AccountSession {
  std::string session_id;
  std::string tt_target_idc;
};

/// Whether there is a session and it may go to the sign service at `sign_url`, whose host the user
/// must have named in `WHITELIST_AUTHENTICATED_SESSION_ID_HOST`. Throws
/// `AuthenticatedWebSocketConnectionError` when it may not, and `std::invalid_argument` for an
/// incomplete session or a missing one that is required.
bool check_authenticated_session(const AccountSession& session, std::string_view sign_url,
                                 bool session_required = false);

}  // namespace vexlo::live
