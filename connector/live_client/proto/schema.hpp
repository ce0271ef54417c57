#pragma once

#include <stdexcept>
#include <string_view>

#include "live_client/proto/webcast.pb.h"

namespace vexlo::proto {

/// One message record of a fetch result.
using ProtoMessageFetchResultBaseProtoMessage = BaseProtoMessage;

/// Bytes that are not a valid encoding of what they should hold.
class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Replaces the fields of `message` with those encoded in `bytes`. Throws DecodeError.
void decode_into(google::protobuf::MessageLite& message, std::string_view bytes);

template <class Message>
Message decode(std::string_view bytes) {
  Message message;
  decode_into(message, bytes);
  return message;
}

}  // namespace vexlo::proto
