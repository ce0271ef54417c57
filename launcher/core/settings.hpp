#pragma once

#include <cstdint>

#include "online/services.hpp"

namespace vexlo::core {

/// Where the connector serves the live feed. The launcher's pages know it too.
inline constexpr std::uint16_t kFeedPort = 18765;

/// Names the per-user data folder.
const char* app_identifier();

/// The settings of this build; VEXLO_API_URL overrides the web API's address.
/// Throws CommandError for an address that is not https.
online::Settings load_settings();

}  // namespace vexlo::core
