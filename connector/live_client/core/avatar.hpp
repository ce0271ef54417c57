#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexlo::live {

/// The address of the large avatar in a profile page, with the page's escapes undone.
std::optional<std::string> find_avatar_url(std::string_view page);

}  // namespace vexlo::live
