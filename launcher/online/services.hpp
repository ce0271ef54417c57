#pragma once

#include <chrono>
#include <stop_token>
#include <string>

#include "shell/shell.hpp"

namespace vexlo::online {

/// The maker's services, and how long the launcher waits for them.
struct Settings {
  std::string app_version;
  std::string api_base_url;
  std::string update_base_url;
  std::string release_feed_url;
  std::string release_pubkey;  ///< A minisign public key file in base64.
  std::string invite_host;
  std::chrono::milliseconds update_timeout = std::chrono::seconds(30);
};

/// The connector, as far as signing out and updating are concerned.
class LiveConnection {
 public:
  virtual ~LiveConnection() = default;
  virtual bool connector_running() = 0;
  virtual void stop_connector() = 0;
};

/// What every online operation works with.
struct Services {
  Settings settings;
  shell::Shell& shell;
  LiveConnection& live;
  std::stop_token shutdown;  ///< Ends the requests under way when the launcher exits.
};

}  // namespace vexlo::online
