#include "live_client/events/base_event.hpp"

#include <vector>

#include <openssl/evp.h>

namespace vexlo::live {

std::string BaseEvent::as_base64() const {
  const std::string_view payload = bytes().value_or("");
  // Four characters for every three bytes or part of them, and OpenSSL's closing zero.
  std::vector<unsigned char> text((payload.size() + 2) / 3 * 4 + 1);
  const int length =
      EVP_EncodeBlock(text.data(), reinterpret_cast<const unsigned char*>(payload.data()),
                      static_cast<int>(payload.size()));
  return {text.begin(), text.begin() + length};
}

std::int64_t BaseEvent::size() const {
  const std::string_view payload = bytes().value_or("");
  return payload.empty() ? -1 : std::ssize(payload);
}

}  // namespace vexlo::live
