#pragma once

#include <string>

#include "live_client/routes/page_data.hpp"
#include "live_client/web/route.hpp"

namespace vexlo::live {

/// Asks the web app's user room API for a streamer's room id, live or not.
class FetchRoomIdAPIRoute : public ClientRoute {
 public:
  using ClientRoute::ClientRoute;

  /// The room id in text form, not yet known to be a number.
  Task<std::string> operator()(std::string unique_id);

  /// The API's whole answer. Fails with `UserNotFoundError` for an unknown user.
  static Task<Json> fetch_user_room_data(TikTokHTTPClient& web, std::string unique_id);

  static std::string parse_room_id(const Json& data);
};

}  // namespace vexlo::live
