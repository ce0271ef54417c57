#pragma once

#include <cstdint>

#include "live_client/proto/schema.hpp"

// The frames that the client sends.
namespace vexlo::live {

proto::WebcastPushFrame enter_room_frame(std::int64_t room_id);

proto::WebcastPushFrame heartbeat_frame(std::int64_t room_id, std::int64_t sequence_id);

/// Acknowledges `result`, which came in the frame `received`.
proto::WebcastPushFrame ack_frame(const proto::ProtoMessageFetchResult& result,
                                  const proto::WebcastPushFrame& received);

}  // namespace vexlo::live
