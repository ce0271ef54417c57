#include "live_client/proto/schema.hpp"

#include <string>
#include <utility>

namespace vexlo::proto {

void decode_into(google::protobuf::MessageLite& message, std::string_view bytes) {
  if (!std::in_range<int>(bytes.size()) ||
      !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    throw DecodeError("The bytes are not a valid " + message.GetTypeName() + ".");
  }
}

}  // namespace vexlo::proto
