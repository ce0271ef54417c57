#pragma once

#include <string>

#include "live_client/routes/page_data.hpp"
#include "live_client/web/route.hpp"

namespace vexlo::live {

/// Posts a chat message in the name of a logged-in user, through the sign service.
class SendRoomChatRoute : public ClientRoute {
 public:
  using ClientRoute::ClientRoute;

  /// Returns `code`, `message` and `data`; a refusal's HTTP status comes back as the code.
  /// What is left empty is taken from the client's stored room and cookies.
  Task<Json> operator()(std::string content, std::string room_id = "", AccountSession session = {});
};

}  // namespace vexlo::live
