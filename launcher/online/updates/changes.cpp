/*
 * Finds which manifest entries the local content folder does not hold in the right form. Each file
 * is compared by size and then by SHA-256, and the entries that fail either test are returned in
 * manifest order. The hash is computed in blocks, so memory use does not grow with the file.
 */
#include "online/updates/changes.hpp"

#include <array>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include "online/support/text.hpp"
#include "shell/command_error.hpp"

namespace vexlo::online {
namespace {

constexpr std::streamsize kReadSize = 64 * 1024;

}  // namespace

std::string file_sha256_hex(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) shell::throw_last_os_error();

  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> hash(EVP_MD_CTX_new(),
                                                                     EVP_MD_CTX_free);
  EVP_DigestInit(hash.get(), EVP_sha256());
  std::vector<char> buffer(kReadSize);
  while (stream) {
    // The last, short read sets the end and fail bits but not the bad bit. Its `gcount` bytes are
    // still hashed before the loop condition ends the loop.
    if (stream.read(buffer.data(), kReadSize).bad()) shell::throw_last_os_error();
    EVP_DigestUpdate(hash.get(), buffer.data(), static_cast<std::size_t>(stream.gcount()));
  }
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  EVP_DigestFinal(hash.get(), digest.data(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool has_digest_of(const std::filesystem::path& file, const Entry& entry) {
  // The computed digest is in lower case, while a manifest may use either case.
  return file_sha256_hex(file) == ascii_lower(entry.sha256);
}

bool entry_differs(const std::filesystem::path& content_dir, const Entry& entry) try {
  const auto file = content_dir / entry.path;
  // The size is compared first, so a file of another length is never read.
  return std::filesystem::file_size(file) != entry.size || !has_digest_of(file, entry);
} catch (const std::system_error&) {
  return true;
}

std::vector<Entry> changed_entries(const Manifest& manifest,
                                   const std::filesystem::path& content_dir) {
  std::vector<Entry> changed;
  for (const auto& entry : manifest.files) {
    if (entry_differs(content_dir, entry)) changed.push_back(entry);
  }
  return changed;
}

}  // namespace vexlo::online
