#include "online/support/files.hpp"

#include <algorithm>

#include "shell/command_error.hpp"

namespace vexlo::online {

std::optional<std::string> read_file(const std::filesystem::path& path, std::uintmax_t last) {
  // Only a regular file has a size, so a pipe, whose opening could block, is never opened.
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;

  std::string bytes(std::min(size, last), '\0');
  std::ifstream stream(path, std::ios::binary);
  stream.seekg(static_cast<std::streamoff>(size - bytes.size()));
  stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!stream) return std::nullopt;
  return bytes;
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
  FileWriter(path).write(bytes);
}

FileWriter::FileWriter(const std::filesystem::path& path) : stream_(path, std::ios::binary) {
  if (!stream_) shell::throw_last_os_error();
}

void FileWriter::write(std::string_view bytes) {
  stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush();
  if (!stream_) shell::throw_last_os_error();
}

}  // namespace vexlo::online
