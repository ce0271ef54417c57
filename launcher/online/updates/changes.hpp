#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "online/updates/manifest.hpp"

namespace vexlo::online {

/// The file's SHA-256 in lower-case hexadecimal. Failures are thrown as system errors.
std::string file_sha256_hex(const std::filesystem::path& file);

bool has_digest_of(const std::filesystem::path& file, const Entry& entry);

/// Whether the local copy must be downloaded again. One that cannot be read must.
bool entry_differs(const std::filesystem::path& content_dir, const Entry& entry);

std::vector<Entry> changed_entries(const Manifest& manifest,
                                   const std::filesystem::path& content_dir);

}  // namespace vexlo::online
