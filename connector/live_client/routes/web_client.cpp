#include "live_client/routes/web_client.hpp"

#include <fmt/core.h>

#include "live_client/web/defaults.hpp"

namespace vexlo::live {
namespace {

void warn_deprecated(std::string_view old_name, std::string_view new_name) {
  if (environment_setting("SEND_DEPRECATION_WARNINGS").value_or("true") != "true") return;
  ZerEraDidiLogHandler::get_logger().warning(
      fmt::format("The '{}' attribute is deprecated and will be removed in a future release. "
                  "Please use '{}' instead.",
                  old_name, new_name));
}

}  // namespace

FetchImageDataRoute& TikTokWebClient::fetch_image() {
  warn_deprecated("fetch_image", "fetch_image_data");
  return fetch_image_data;
}

FetchVideoDataRoute& TikTokWebClient::fetch_video() {
  warn_deprecated("fetch_video", "fetch_video_data");
  return fetch_video_data;
}

}  // namespace vexlo::live
