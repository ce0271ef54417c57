#pragma once

#include "online/services.hpp"

namespace vexlo::core {

/// Names the per-user data folder.
const char* app_identifier();

/// The settings of this build; VEXLO_API_URL overrides the web API's address.
/// Throws CommandError for an address that is not https.
online::Settings load_settings();

}  // namespace vexlo::core
