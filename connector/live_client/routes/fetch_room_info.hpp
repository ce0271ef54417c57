#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "live_client/base/errors.hpp"
#include "live_client/routes/page_data.hpp"
#include "live_client/web/route.hpp"

namespace vexlo::live {

using FailedFetchRoomInfoError = ClientError<"FailedFetchRoomInfoError">;
using InvalidFetchRoomInfoPayload = ClientError<"InvalidFetchRoomInfoPayload">;

/// Fetches what TikTok tells about a room, and recognises an age-restricted one.
class FetchRoomInfoRoute : public ClientRoute {
 public:
  using ClientRoute::ClientRoute;

  /// By room id or by streamer; with neither, about the room that the client has stored.
  Task<Json> operator()(std::optional<std::int64_t> room_id = std::nullopt,
                        std::string unique_id = "");

 private:
  std::string stored_room_id() const;
  Task<Json> fetch_data(std::string path, net::Params query);
};

}  // namespace vexlo::live
