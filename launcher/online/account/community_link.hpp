#pragma once

#include <string_view>

#include "online/services.hpp"

namespace vexlo::online {

/// Opens the community group's invite link, and nothing but such a link.
void network_open(const Services& services, std::string_view url);

}  // namespace vexlo::online
