#include "live_client/events/proto_events.hpp"

namespace vexlo::live {

#define VEXLO_MAPPING(Class, Message) {#Message, &make_event<Class>},
const std::map<std::string_view, EventFactory, std::less<>> EVENT_MAPPINGS = {
    VEXLO_PROTO_EVENTS(VEXLO_MAPPING)};

}  // namespace vexlo::live
