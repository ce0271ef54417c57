#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/services.hpp"

namespace vexlo::online {

struct Entry {
  std::string path;
  std::string sha256;  ///< Hexadecimal, in the case that the server wrote.
  std::uint64_t size = 0;

  bool operator==(const Entry&) const = default;
};

/// The current release of the game pages, as the content server describes it.
struct Manifest {
  std::string revision;
  std::optional<std::string> notes;
  std::vector<Entry> files;
};

/// Reads a manifest that meets every rule, or throws CommandError for the first that it breaks.
Manifest parse_manifest(std::string_view body);

Manifest fetch_manifest(const Services& services);

std::uint64_t total_size(const std::vector<Entry>& entries);

}  // namespace vexlo::online
