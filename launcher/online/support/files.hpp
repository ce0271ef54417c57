#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vexlo::online {

/// A regular file's bytes, at most its `last` ones; nothing when it cannot be read.
std::optional<std::string> read_file(
    const std::filesystem::path& path,
    std::uintmax_t last = std::numeric_limits<std::uintmax_t>::max());

/// Replaces a file's content. Failures are thrown as system errors.
void write_file(const std::filesystem::path& path, std::string_view bytes);

/// Creates or empties a file and writes it piece by piece. Failures are thrown as system errors.
class FileWriter {
 public:
  explicit FileWriter(const std::filesystem::path& path);

  void write(std::string_view bytes);

 private:
  std::ofstream stream_;
};

}  // namespace vexlo::online
