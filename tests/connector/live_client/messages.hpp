#pragma once

#include <google/protobuf/text_format.h>

#include <stdexcept>
#include <string>

#include "live_client/proto/schema.hpp"

namespace vexlo::test {

/// A schema message from protobuf's text form.
template <class Message>
Message from_text(const std::string& text) {
  Message message;
  if (!google::protobuf::TextFormat::ParseFromString(text, &message)) {
    throw std::invalid_argument("Bad message text: " + text);
  }
  return message;
}

template <class Message>
std::string encoded(const std::string& text) {
  return from_text<Message>(text).SerializeAsString();
}

/// The text form of a common header with a display key.
inline std::string shown_as(const std::string& key) {
  return "common { display_text { key: '" + key + "' } } ";
}

}  // namespace vexlo::test
