#pragma once

#include <string>
#include <string_view>

#include "live_client/base/errors.hpp"
#include "live_client/web/route.hpp"

namespace vexlo::live {

using FailedParseRoomIdError = ClientError<"FailedParseRoomIdError">;

/// Reads a streamer's room id from their live page, which also tells offline from unknown.
class FetchRoomIdLiveHTMLRoute : public ClientRoute {
 public:
  static constexpr const char* SIGI_PATTERN =
      R"(<script id="SIGI_STATE" type="application/json">(.*?)</script>)";

  using ClientRoute::ClientRoute;

  /// The room id in text form, not yet known to be a number.
  Task<std::string> operator()(std::string unique_id);

  static std::string parse_room_id(std::string_view html);
};

}  // namespace vexlo::live
