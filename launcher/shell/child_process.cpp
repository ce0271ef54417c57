#include "shell/child_process.hpp"

#include <utility>

#include <boost/process/args.hpp>
#include <boost/process/child.hpp>
#include <boost/process/exe.hpp>
#include <boost/process/io.hpp>
#include <boost/process/start_dir.hpp>
#ifdef _WIN32
#include <boost/process/windows.hpp>
#else
#include <linux/close_range.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <boost/process/extend.hpp>
#endif

namespace vexlo::shell {

namespace process = boost::process;

namespace {

auto platform_option() {
#ifdef _WIN32
  return process::windows::create_no_window;
#else
  return process::extend::on_exec_setup([](auto&) {
    // A child that outlived a crash of the launcher would run unseen and keep its port.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // It gets its two output streams and nothing else of ours: a connection of the launcher that
    // it held would stay open until the connector ended.
    constexpr int kFirstOwnHandle = 3;
    close_range(kFirstOwnHandle, ~0U, CLOSE_RANGE_CLOEXEC);
  });
#endif
}

}  // namespace

struct ChildProcess::Handle {
  process::child child;
};

ChildProcess::ChildProcess(const ProcessSpec& spec) : handle_(std::make_unique<Handle>()) {
  handle_->child = process::child(
      process::exe = spec.program.native(), process::args = spec.arguments, platform_option(),
      process::start_dir = spec.working_folder.native(),
      (process::std_out & process::std_err) > process::filesystem::path(spec.output_file.native()));
}

ChildProcess::~ChildProcess() {
  std::error_code ignored;
  if (handle_->child.running(ignored)) handle_->child.terminate(ignored);
  handle_->child.wait(ignored);
}

bool ChildProcess::running() {
  return handle_->child.running();
}

}  // namespace vexlo::shell
