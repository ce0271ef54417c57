#pragma once

#include <string>

#include "live_client/base/errors.hpp"
#include "live_client/web/route.hpp"

namespace vexlo::proto {
class ImageModel;
}

namespace vexlo::live {

using FailedFetchImageError = ClientError<"FailedFetchImageError">;

/// Fetches the bytes of a picture. The account's cookies never go along.
class FetchImageDataRoute : public ClientRoute {
 public:
  using ClientRoute::ClientRoute;

  /// Fails with `FailedFetchImageError` for a status of 400 or above.
  Task<std::string> operator()(std::string url);

  /// From the picture's first address. Throws `FailedFetchImageError` when it has none.
  Task<std::string> operator()(const proto::ImageModel& image);
};

}  // namespace vexlo::live
