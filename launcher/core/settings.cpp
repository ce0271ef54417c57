#include "core/settings.hpp"

#include <cstdlib>

#include "build_settings.hpp"
#include "shell/command_error.hpp"

namespace vexlo::core {
namespace {

/// Passwords and the games' code travel to and from these addresses.
std::string secure_address(std::string url) {
  if (!url.starts_with("https://"))
    throw shell::CommandError("o endereço precisa ser https: " + url);
  while (url.ends_with('/')) url.pop_back();
  return url;
}

}  // namespace

const char* app_identifier() {
  return build::kAppIdentifier;
}

online::Settings load_settings() {
  const char* api_url = std::getenv("VEXLO_API_URL");
  return {.app_version = build::kVersion,
          .api_base_url = secure_address(api_url && *api_url ? api_url : build::kApiUrl),
          .update_base_url = secure_address(build::kUpdateUrl),
          .release_feed_url = secure_address(build::kReleaseFeedUrl),
          .release_pubkey = build::kReleasePubkey,
          .invite_host = build::kInviteHost};
}

}  // namespace vexlo::core
