#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "live_client/base/errors.hpp"
#include "live_client/web/route.hpp"

namespace vexlo::live {

using InvalidFetchIsLiveRequest = ClientError<"InvalidFetchIsLiveRequest">;
using MissingRoomIdInResponse = ClientError<"MissingRoomIdInResponse">;

/// Whether a room or a streamer is live right now.
class FetchIsLiveRoute : public ClientRoute {
 public:
  using ClientRoute::ClientRoute;

  /// A room id takes precedence over a unique id.
  Task<bool> operator()(std::optional<std::int64_t> room_id, std::string unique_id = "");

  /// One flag for each room that the answer lists.
  Task<std::vector<bool>> fetch_is_live_room_ids(std::vector<std::int64_t> room_ids);

  Task<bool> fetch_is_live_unique_id(std::string unique_id);
};

}  // namespace vexlo::live
