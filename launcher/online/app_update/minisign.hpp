#pragma once

#include <string>
#include <string_view>

namespace vexlo::online {

/// Checks minisign signatures. Key and signature are each a whole minisign file in base64.
/// Failures are thrown as CommandError.
class MinisignKey {
 public:
  explicit MinisignKey(std::string_view key_file_base64);

  /// Returns only if this key signed exactly these bytes and the signature's trusted comment.
  /// Both forms are known: over the bytes themselves and over their BLAKE2b digest.
  void verify(std::string_view bytes, std::string_view signature_file_base64) const;

 private:
  bool signed_this(std::string_view message, std::string_view signature) const;

  std::string id_;
  std::string key_;
};

}  // namespace vexlo::online
