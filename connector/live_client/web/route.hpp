#pragma once

#include "live_client/base/logger.hpp"
#include "live_client/web/http_client.hpp"

namespace vexlo::live {

/// The base of the routes: one callable object for each request, owned by the web client.
/// No route retries; that is the caller's decision.
class ClientRoute {
 public:
  explicit ClientRoute(TikTokHTTPClient& web)
      : _web(web), _logger(ZerEraDidiLogHandler::get_logger()) {}

 protected:
  TikTokHTTPClient& _web;
  Logger& _logger;
};

}  // namespace vexlo::live
