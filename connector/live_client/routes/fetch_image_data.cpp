#include "live_client/routes/fetch_image_data.hpp"

#include <fmt/core.h>

#include "live_client/proto/schema.hpp"

namespace vexlo::live {

Task<std::string> FetchImageDataRoute::operator()(std::string url) {
  constexpr int kFirstErrorStatus = 400;
  net::HttpResponse response = co_await _web.get(std::move(url), {.account_cookies = false});
  if (response.status >= kFirstErrorStatus) {
    throw FailedFetchImageError(
        fmt::format("The image request was answered with status {}.", response.status));
  }
  co_return std::move(response.body);
}

Task<std::string> FetchImageDataRoute::operator()(const proto::ImageModel& image) {
  if (image.url_list().empty()) throw FailedFetchImageError("The image has no address.");
  return (*this)(image.url_list(0));
}

}  // namespace vexlo::live
