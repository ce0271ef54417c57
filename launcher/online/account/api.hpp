#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "online/services.hpp"
#include "online/support/json.hpp"

namespace vexlo::online {

/// The error text that says that the server refused the session token.
inline constexpr std::string_view kAuthRequired = "AUTH_REQUIRED";

enum class Method { kGet, kPost };

std::chrono::seconds api_timeout(std::string_view endpoint, Method method);

/// One exchange with the maker's web API: the JSON of a 2xx reply, or a CommandError for the page.
/// An empty token sends no authorization, and a GET sends no body.
Json api_request(const Services& services, const std::string& endpoint, Method method,
                 const std::string& token, const Json& body);

}  // namespace vexlo::online
