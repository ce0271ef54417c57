#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexlo::live {

/// The joined contents of one or more gzip members. Throws proto::DecodeError for corrupt or
/// truncated data, and for contents of more than `max_bytes`.
std::string gunzip(std::string_view compressed, std::size_t max_bytes);

}  // namespace vexlo::live
