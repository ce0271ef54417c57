#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "live_client/proto/schema.hpp"

namespace vexlo::proto {

/// Base of the types that add accessors to a schema message, whose generated class is final.
/// The message's own fields are reached with `->`.
template <class Message>
class Extended {
 public:
  Extended() = default;
  explicit Extended(Message message) : message_(std::move(message)) {}

  const Message& message() const { return message_; }
  const Message* operator->() const { return &message_; }

  /// Throws DecodeError.
  void parse(std::string_view bytes) { decode_into(message_, bytes); }
  std::string serialize() const { return message_.SerializeAsString(); }

 private:
  Message message_;
};

}  // namespace vexlo::proto
