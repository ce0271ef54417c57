#include "launcher/support/disk_faults.hpp"

#include <dlfcn.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace vexlo::test {
namespace {

thread_local DiskFault* armed = nullptr;

/// Calls the C library's own function, unless the fault strikes.
template <typename Result, typename... Arguments>
Result change_disk(const char* name, Arguments... arguments) {
  if (armed && armed->strikes()) {
    errno = EIO;
    return -1;
  }
  return reinterpret_cast<Result (*)(Arguments...)>(dlsym(RTLD_NEXT, name))(arguments...);
}

}  // namespace

DiskFault::DiskFault(Kind kind, int step) : kind_(kind), steps_left_(step) {
  armed = this;
}

DiskFault::~DiskFault() {
  armed = nullptr;
}

bool DiskFault::strikes() {
  if (--steps_left_ > 0) return false;
  if (kind_ == Kind::kKill) raise(SIGKILL);
  return steps_left_ == 0 || kind_ == Kind::kFailOnward;
}

}  // namespace vexlo::test

using vexlo::test::change_disk;

extern "C" {

int mkdir(const char* path, mode_t mode) noexcept {
  return change_disk<int>("mkdir", path, mode);
}

int rename(const char* from, const char* to) noexcept {
  return change_disk<int>("rename", from, to);
}

int remove(const char* path) noexcept {
  return change_disk<int>("remove", path);
}

int unlinkat(int folder, const char* path, int flags) noexcept {
  return change_disk<int>("unlinkat", folder, path, flags);
}

ssize_t sendfile(int to, int from, off_t* offset, size_t size) noexcept {
  return change_disk<ssize_t>("sendfile", to, from, offset, size);
}

ssize_t write(int file, const void* bytes, size_t size) {
  // The sanitizers write to pipes of their own.
  struct stat status {};
  if (fstat(file, &status) == 0 && !S_ISREG(status.st_mode)) {
    return syscall(SYS_write, file, bytes, size);
  }
  return change_disk<ssize_t>("write", file, bytes, size);
}
}
