#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "live_client/base/errors.hpp"
#include "live_client/web/route.hpp"

namespace vexlo::live {

using FailedParseAppInfo = ClientError<"FailedParseAppInfo">;
using FailedResolveUserId = ClientError<"FailedResolveUserId">;

/// Turns a numeric user id into the user's name, through their profile page.
class FetchUserUniqueIdRoute : public ClientRoute {
 public:
  static constexpr const char* APP_INFO_PATTERN =
      R"(<script id="__UNIVERSAL_DATA_FOR_REHYDRATION__" type="application/json">(.*?)</script>)";

  using ClientRoute::ClientRoute;

  Task<std::string> operator()(std::int64_t user_id);

  static std::string parse_app_info(std::string_view html);
};

}  // namespace vexlo::live
