#include "live_client/push/frames.hpp"

#include <string>
#include <utility>

namespace vexlo::live {
namespace {

/// The product within TikTok's webcast service that stands for LIVE.
constexpr std::int64_t kLiveId = 12;

proto::WebcastPushFrame frame_of(const char* type, std::string payload) {
  proto::WebcastPushFrame frame;
  frame.set_payload_type(type);
  frame.set_payload_encoding("pb");
  frame.set_payload(std::move(payload));
  return frame;
}

}  // namespace

proto::WebcastPushFrame enter_room_frame(std::int64_t room_id) {
  proto::WebcastImEnterRoomMessage message;
  message.set_room_id(room_id);
  message.set_room_tag("");
  message.set_live_id(kLiveId);
  message.set_identity("audience");
  message.set_cursor("");
  message.set_account_type(0);
  message.set_enter_unique_id(0);
  message.set_filter_welcome_msg("0");
  message.set_is_anchor_continue_keep_msg(false);
  return frame_of("im_enter_room", message.SerializeAsString());
}

proto::WebcastPushFrame heartbeat_frame(std::int64_t room_id, std::int64_t sequence_id) {
  proto::HeartBeatMessage message;
  message.set_room_id(room_id);
  message.set_send_packet_seq_id(sequence_id);
  return frame_of("hb", message.SerializeAsString());
}

proto::WebcastPushFrame ack_frame(const proto::ProtoMessageFetchResult& result,
                                  const proto::WebcastPushFrame& received) {
  auto frame = frame_of("ack", result.internal_ext().empty() ? "-" : result.internal_ext());
  frame.set_log_id(received.log_id());
  return frame;
}

}  // namespace vexlo::live
