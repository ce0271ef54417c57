#pragma once

#include <map>
#include <mutex>
#include <utility>

#include "launcher/support/folders.hpp"
#include "shell/command_error.hpp"
#include "shell/shell.hpp"

namespace vexlo::test {

/// A shell without a display, which writes down what it is asked to do.
class FakeShell final : public shell::Shell {
 public:
  /// Each as "what argument", since the last call.
  std::vector<std::string> take_actions() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(actions_, {});
  }

  fs::path data_folder() const override { return folder_ / "data"; }
  fs::path resource_folder() const override { return folder_ / "program"; }

  std::vector<std::string> window_labels() const override {
    std::vector<std::string> labels;
    for (const auto& [label, spec] : windows) labels.push_back(label);
    return labels;
  }

  void open_window(const shell::WindowSpec& spec) override { windows[spec.label] = spec; }

  void close_window(const std::string& label) override {
    windows.erase(label);
    record("close " + label);
  }

  void focus_window(const std::string& label) override { record("focus " + label); }

  void run_script(const std::string& label, const std::string&) override {
    record("script " + label);
  }

  void emit_event(const std::string& name, const std::string& json) override {
    record(name + " " + json);
  }

  void open_link(const std::string& url) override { start("link " + url); }
  void open_folder(const fs::path& folder) override { start("folder " + folder.string()); }

  void start_detached(const fs::path& program, const std::vector<std::string>& arguments) override {
    if (before_start) before_start();
    start("start " + program.filename().string() + " " + arguments.at(0));
  }

  std::map<std::string, shell::WindowSpec> windows;
  bool can_start_programs = true;
  std::function<void()> before_start;

 private:
  void record(const std::string& action) {
    const std::scoped_lock lock(mutex_);
    actions_.push_back(action);
  }

  void start(const std::string& action) {
    if (!can_start_programs) throw shell::CommandError("cannot start");
    record(action);
  }

  TempFolder folder_;
  std::mutex mutex_;
  std::vector<std::string> actions_;
};

}  // namespace vexlo::test
