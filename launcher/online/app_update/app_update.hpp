#pragma once

#include <mutex>
#include <string>

#include "online/services.hpp"

namespace vexlo::online {

/// Replaces the launcher with a newer, signed release of itself.
class AppUpdater {
 public:
  enum class Outcome { kCurrent, kHandedOver };

  explicit AppUpdater(const Services& services) : services_(services) {}

  /// Checks the release feed. A newer release is downloaded with progress events and verified; its
  /// installer is then started and the launcher begins to close.
  Outcome app_update_run();

 private:
  void hand_over(const std::string& installer);

  const Services& services_;
  std::mutex mutex_;
  bool handed_over_ = false;
};

}  // namespace vexlo::online
