#pragma once

#include "live_client/base/errors.hpp"
#include "live_client/routes/page_data.hpp"
#include "live_client/web/route.hpp"

namespace vexlo::live {

using FailedFetchGiftListError = ClientError<"FailedFetchGiftListError">;

/// Fetches the gifts on offer, in the room that the client has stored if there is one.
class FetchGifListRoute : public ClientRoute {
 public:
  using ClientRoute::ClientRoute;

  /// The room id has no effect on the request.
  Task<Json> operator()(std::string room_id = "");
};

}  // namespace vexlo::live
