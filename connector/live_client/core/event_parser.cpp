#include "live_client/core/event_parser.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "live_client/base/logger.hpp"
#include "live_client/proto/proto_utils.hpp"
#include "live_client/push/text_literal.hpp"
#include "net/error.hpp"
#include "net/text.hpp"

namespace vexlo::live {
namespace {

constexpr std::size_t _PARSE_ERROR_PAYLOAD_PREVIEW_BYTES = 32;

bool contains(std::string_view text, std::string_view token) {
  return text.find(token) != std::string_view::npos;
}

void report(const proto::DecodeError& error, const proto::BaseProtoMessage& message,
            const ParseSettings& settings) {
  Logger& logger = ZerEraDidiLogHandler::get_logger();
  const auto is_in_error = [&](const std::string& token) { return contains(error.what(), token); };
  if (std::ranges::any_of(settings.parse_error_ignorelist, is_in_error)) {
    logger.debug(fmt::format("Skipped {} payload (known upstream schema mismatch): {}",
                             message.method(), net::error_name(error)));
  } else if (!settings.ignore_broken_payload) {
    logger.error(fmt::format("Failed to parse {} payload ({} bytes); raw={}", message.method(),
                             message.payload().size(), _truncate_payload(message.payload())),
                 std::current_exception());
  }
}

/// Null when the payload does not decode as that class.
std::shared_ptr<ProtoEvent> parse_as(EventFactory create, const proto::BaseProtoMessage& message,
                                     const ParseSettings& settings) {
  try {
    auto event = create();
    event->parse(message.payload());
    return event;
  } catch (const proto::DecodeError& error) {
    report(error, message, settings);
    return nullptr;
  }
}

EventFactory super_fan_class(const BarrageEvent& event) {
  const auto shows = [&event](std::string_view token) {
    return contains(net::lower_case(event->content().display_type()), token) ||
           contains(net::lower_case(event->common_barrage_content().display_type()), token);
  };
  if (shows("ttlive_superfan_commentnotif_superfanjoined")) return make_event<SuperFanJoinEvent>;
  if (shows("ttlive_superfan")) return make_event<SuperFanEvent>;
  return nullptr;
}

bool is_super_fan_box(const EnvelopeEvent& event) {
  const std::string key = net::lower_case(proto::common_display_type(event.common()));
  return contains(key, "ttlive_superfanbox") ||
         event->envelope_info().business_type() == proto::SUPER_FAN_BOX;
}

EventFactory control_class(const ControlEvent& event) {
  switch (event->action()) {
    case proto::STREAM_ENDED:
    case proto::STREAM_SUSPENDED:
      return make_event<LiveEndEvent>;
    case proto::STREAM_PAUSED:
      return make_event<LivePauseEvent>;
    case proto::STREAM_UNPAUSED:
      return make_event<LiveUnpauseEvent>;
    default:
      return nullptr;
  }
}

}  // namespace

std::vector<EventPtr> _parse_webcast_response_message(const FetchResultPtr& webcast_response,
                                                      const proto::BaseProtoMessage& message,
                                                      const ParseSettings& settings) {
  const EventPtr received = std::make_shared<WebsocketResponseEvent>(webcast_response);
  const auto mapping = EVENT_MAPPINGS.find(message.method());
  if (mapping == EVENT_MAPPINGS.end()) {
    return {received, std::make_shared<UnknownEvent>(webcast_response)};
  }

  const auto event = parse_as(mapping->second, message, settings);
  if (!event) return {received};
  if (const EventFactory custom_class = handle_custom_event(*event)) {
    if (auto custom = parse_as(custom_class, message, settings)) return {custom, received, event};
  }
  return {received, event};
}

EventFactory handle_custom_event(const ProtoEvent& event) {
  if (const auto* barrage = dynamic_cast<const BarrageEvent*>(&event)) {
    if (const EventFactory super_fan = super_fan_class(*barrage)) return super_fan;
  } else if (const auto* envelope = dynamic_cast<const EnvelopeEvent*>(&event)) {
    if (is_super_fan_box(*envelope)) return make_event<SuperFanBoxEvent>;
  } else if (const auto* control = dynamic_cast<const ControlEvent*>(&event)) {
    return control_class(*control);
  }

  const std::string& key = proto::common_display_type(event.common());
  if (contains(key, "follow")) return make_event<FollowEvent>;
  if (contains(key, "share")) return make_event<ShareEvent>;
  return nullptr;
}

std::string _truncate_payload(std::string_view payload) {
  std::string preview = bytes_literal(payload.substr(0, _PARSE_ERROR_PAYLOAD_PREVIEW_BYTES));
  if (payload.size() > _PARSE_ERROR_PAYLOAD_PREVIEW_BYTES) {
    preview +=
        fmt::format("...(+{} more bytes)", payload.size() - _PARSE_ERROR_PAYLOAD_PREVIEW_BYTES);
  }
  return preview;
}

}  // namespace vexlo::live
