#pragma once

#include <string_view>

#include "online/account/account.hpp"

namespace vexlo::online {

/// Turns a named action of the support, affiliate and metrics screens into its one request to the
/// web API, on behalf of the signed-in account, and answers the server's reply unchanged.
Json shop_request(const Services& services, const Account& account, std::string_view action,
                  const Json& payload);

}  // namespace vexlo::online
