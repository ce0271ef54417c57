#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vexlo::shell {

/// The origin of the pages built into the program. Only a window opened on it can send commands.
inline constexpr auto kStoreOrigin = "vexlo://app";

struct Size {
  int width;
  int height;
};

struct WindowSpec {
  std::string label;
  std::string address;
  std::string title;
  Size size;
  Size minimum_size;
};

/// One command sent by a page. Exactly one of `resolve` and `reject` settles it, from any thread.
struct Call {
  std::string window;  ///< The caller's label, which the shell knows and the page cannot choose.
  std::string command;
  std::string arguments;  ///< JSON text.
  std::function<void(const std::string& json)> resolve;
  std::function<void(const std::string& text)> reject;
};

/// What the shell reports, always on the windows' thread.
class ShellListener {
 public:
  virtual ~ShellListener() = default;
  virtual void on_call(const Call& call) = 0;
  virtual void on_window_destroyed(const std::string& label) = 0;
  /// A game page's report of what its feed has brought it, as the page wrote it.
  virtual void on_health_report(const std::string& json) = 0;
};

/// What the launcher needs of the desktop. No operation waits for a window or for a program, and
/// all but `open_link` and `open_folder` may be called from any thread.
class Shell {
 public:
  virtual ~Shell() = default;

  virtual std::filesystem::path data_folder() const = 0;
  virtual std::filesystem::path resource_folder() const = 0;

  virtual std::vector<std::string> window_labels() const = 0;
  /// A window that already has the label is closed first; the new one opens when it has gone.
  virtual void open_window(const WindowSpec& spec) = 0;
  virtual void close_window(const std::string& label) = 0;
  virtual void focus_window(const std::string& label) = 0;
  /// Runs the script in the window's page as soon as that has loaded.
  virtual void run_script(const std::string& label, const std::string& script) = 0;
  /// Best effort: an event that nobody can receive is dropped.
  virtual void emit_event(const std::string& name, const std::string& json) = 0;

  // These three throw CommandError when nothing could be started.
  virtual void open_link(const std::string& url) = 0;
  virtual void open_folder(const std::filesystem::path& folder) = 0;
  virtual void start_detached(const std::filesystem::path& program,
                              const std::vector<std::string>& arguments) = 0;
};

}  // namespace vexlo::shell
