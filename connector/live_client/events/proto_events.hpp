#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "live_client/events/message_event.hpp"
#include "live_client/events/proto_event_list.hpp"

namespace vexlo::live {

// NOLINTBEGIN(bugprone-macro-parentheses): a class name cannot stand in parentheses.
#define VEXLO_DEFINE_EVENT(Class, Message)              \
  class Class : public EventAccessors<proto::Message> { \
   public:                                              \
    VEXLO_EVENT_TYPE(Class)                             \
  };
// NOLINTEND(bugprone-macro-parentheses)
VEXLO_PROTO_EVENTS(VEXLO_DEFINE_EVENT)
#undef VEXLO_DEFINE_EVENT

/// Creates an empty event of one class.
using EventFactory = std::shared_ptr<ProtoEvent> (*)();

template <class Class>
std::shared_ptr<ProtoEvent> make_event() {
  return std::make_shared<Class>();
}

/// From a message's `method` to the class that decodes its payload.
extern const std::map<std::string_view, EventFactory, std::less<>> EVENT_MAPPINGS;

}  // namespace vexlo::live
