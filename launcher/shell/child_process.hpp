#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vexlo::shell {

#ifdef _WIN32
inline constexpr auto kProgramSuffix = ".exe";
#else
inline constexpr auto kProgramSuffix = "";
#endif

struct ProcessSpec {
  std::filesystem::path program;
  std::vector<std::string> arguments;
  std::filesystem::path working_folder;
  std::filesystem::path output_file;  ///< Receives both output streams, in the order written.
};

/// A program running without a console window. Destroying this kills and reaps it.
/// Start it from the main thread: on Linux it also ends with the thread that started it.
/// Failures are thrown as std::system_error.
class ChildProcess {
 public:
  explicit ChildProcess(const ProcessSpec& spec);
  ~ChildProcess();

  bool running();

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

}  // namespace vexlo::shell
