#include "live_client/events/custom_events.hpp"

#include <string_view>

#include "live_client/proto/integer_text.hpp"
#include "live_client/proto/proto_utils.hpp"

namespace vexlo::live {

WebsocketResponseEvent::WebsocketResponseEvent(FetchResultPtr raw)
    : raw_(raw ? std::move(raw) : std::make_shared<proto::ProtoMessageFetchResult>()) {}

std::optional<std::int64_t> ShareEvent::users_joined() const {
  constexpr std::string_view kMarker = "pm_mt_guidance_viewer_";
  const std::string_view key = proto::common_display_type(common());
  const auto marker = key.find(kMarker);
  if (marker == std::string_view::npos) return std::nullopt;

  std::string_view count = key.substr(marker + kMarker.size());
  count = count.substr(0, count.find(kMarker));
  return proto::to_integer(count.substr(0, count.find("_share")));
}

}  // namespace vexlo::live
