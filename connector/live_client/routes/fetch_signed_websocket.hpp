#pragma once

#include <cstdint>
#include <optional>

#include "live_client/base/sign_errors.hpp"
#include "live_client/web/route.hpp"

namespace vexlo::proto {
class ProtoMessageFetchResult;
}

namespace vexlo::live {

/// The platform that a push connection is signed for. `MOBILE` needs a logged-in session.
enum class WebcastPlatform { WEB, MOBILE };

/// Obtains from the sign service what opens a room's push connection: the first fetch result,
/// and cookies, which go into the client's jar.
class FetchSignedWebSocketRoute : public ClientRoute {
 public:
  using ClientRoute::ClientRoute;

  /// What is left zero or empty is taken from the client's stored room and cookies.
  /// The service's refusals fail with a `SignAPIError`.
  Task<proto::ProtoMessageFetchResult> operator()(
      WebcastPlatform platform, std::optional<std::int64_t> room_id = std::nullopt,
      AccountSession session = {});

 private:
  void check_session(WebcastPlatform platform, const AccountSession& session);
  Task<SharedResponse> send(sign::RequestDescription request);
  void _update_client_cookies(const SharedResponse& response);
};

}  // namespace vexlo::live
