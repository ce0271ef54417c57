#pragma once

#include <optional>
#include <string>

#include "online/app_update/version.hpp"
#include "online/services.hpp"

namespace vexlo::online {

struct Release {
  Version version;
  std::string url;        ///< Of this platform's installer.
  std::string signature;  ///< The installer's minisign signature file in base64.
};

/// The release that the feed offers, if it is newer than this launcher.
std::optional<Release> newer_release(const Services& services);

}  // namespace vexlo::online
