#include "online/app_update/minisign.hpp"

#include <sodium.h>

#include "online/support/text.hpp"
#include "shell/command_error.hpp"

namespace vexlo::online {
namespace {

using shell::CommandError;

// A key and a signature both read: algorithm, key id, then the Ed25519 value.
constexpr std::size_t kAlgorithmSize = 2;
constexpr std::size_t kIdSize = 8;
constexpr std::size_t kHeaderSize = kAlgorithmSize + kIdSize;
constexpr std::string_view kPlainAlgorithm = "Ed";
constexpr std::string_view kHashedAlgorithm = "ED";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";

const unsigned char* as_bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* as_writable_bytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

/// Empty for a text that is not base64.
std::string decode_base64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  std::size_t size = 0;
  const int failed =
      sodium_base642bin(as_writable_bytes(bytes), bytes.size(), text.data(), text.size(), "\r\n ",
                        &size, nullptr, sodium_base64_VARIANT_ORIGINAL);
  bytes.resize(failed ? 0 : size);
  return bytes;
}

/// The first `count` lines of a file given in base64; those it lacks are empty.
std::vector<std::string> decode_lines(std::string_view file_base64, std::size_t count) {
  const auto file = decode_base64(file_base64);
  std::vector<std::string> lines;
  for (auto line : split(file, '\n')) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
  }
  lines.resize(count);
  return lines;
}

std::string blake2b(std::string_view bytes) {
  std::string digest(crypto_generichash_BYTES_MAX, '\0');
  crypto_generichash(as_writable_bytes(digest), digest.size(), as_bytes(bytes), bytes.size(),
                     nullptr, 0);
  return digest;
}

}  // namespace

MinisignKey::MinisignKey(std::string_view key_file_base64) {
  if (sodium_init() < 0) throw CommandError("Não foi possível preparar a conferência de versões.");
  const auto key = decode_base64(decode_lines(key_file_base64, 2)[1]);
  if (key.size() != kHeaderSize + crypto_sign_PUBLICKEYBYTES || !key.starts_with(kPlainAlgorithm)) {
    throw CommandError("A chave pública das atualizações é inválida.");
  }
  id_ = key.substr(kAlgorithmSize, kIdSize);
  key_ = key.substr(kHeaderSize);
}

void MinisignKey::verify(std::string_view bytes, std::string_view signature_file_base64) const {
  const auto lines = decode_lines(signature_file_base64, 4);
  const auto block = decode_base64(lines[1]);
  const auto& comment = lines[2];
  const auto comment_signature = decode_base64(lines[3]);
  const bool hashed = block.starts_with(kHashedAlgorithm);
  if (block.size() != kHeaderSize + crypto_sign_BYTES ||
      !(hashed || block.starts_with(kPlainAlgorithm)) || !comment.starts_with(kTrustedPrefix) ||
      comment_signature.size() != crypto_sign_BYTES) {
    throw CommandError("a assinatura do instalador é ilegível.");
  }
  if (block.substr(kAlgorithmSize, kIdSize) != id_) {
    throw CommandError("o instalador foi assinado com outra chave.");
  }

  const auto signature = block.substr(kHeaderSize);
  const bool intact =
      hashed ? signed_this(blake2b(bytes), signature) : signed_this(bytes, signature);
  if (!intact ||
      !signed_this(signature + comment.substr(kTrustedPrefix.size()), comment_signature)) {
    throw CommandError("a assinatura do instalador não confere.");
  }
}

bool MinisignKey::signed_this(std::string_view message, std::string_view signature) const {
  return crypto_sign_verify_detached(as_bytes(signature), as_bytes(message), message.size(),
                                     as_bytes(key_)) == 0;
}

}  // namespace vexlo::online
