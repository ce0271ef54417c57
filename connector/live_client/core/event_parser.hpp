#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "live_client/core/emitter.hpp"

// From the messages of a fetch result to events.
namespace vexlo::live {

inline const std::vector<std::string> DEFAULT_PARSE_ERROR_IGNORELIST;

/// How a payload that fails to parse is reported. It never costs more than its own event.
struct ParseSettings {
  /// Drops it without the error line.
  bool ignore_broken_payload = false;
  /// An error whose text holds one of these is logged at debug level only.
  std::vector<std::string> parse_error_ignorelist = DEFAULT_PARSE_ERROR_IGNORELIST;
};

/// The events of one message of `webcast_response`, in the order of their emission.
std::vector<EventPtr> _parse_webcast_response_message(const FetchResultPtr& webcast_response,
                                                      const proto::BaseProtoMessage& message,
                                                      const ParseSettings& settings);

/// The class of the custom event that a protocol event also stands for, or null.
EventFactory handle_custom_event(const ProtoEvent& event);

/// The first bytes of a payload, as a printable literal.
std::string _truncate_payload(std::string_view payload);

}  // namespace vexlo::live
