#pragma once

namespace vexlo::test {

/// While it exists, this thread's changes to the disk are counted, and one of them goes wrong.
/// Linking this replaces the C library's functions that make such changes.
class DiskFault {
 public:
  enum class Kind {
    kFailOnce,    ///< The change fails with an I/O error.
    kFailOnward,  ///< So do all later ones.
    kKill,        ///< The process is killed just before the change.
  };

  /// `step` counts from 1.
  DiskFault(Kind kind, int step);
  ~DiskFault();

  bool happened() const { return steps_left_ <= 0; }

  /// Counts a change, and says whether it fails.
  bool strikes();

 private:
  Kind kind_;
  int steps_left_;
};

}  // namespace vexlo::test
