#include "online/app_update/release_feed.hpp"

#include <nlohmann/json.hpp>

#include "online/support/http.hpp"
#include "online/support/json.hpp"
#include "shell/command_error.hpp"

namespace vexlo::online {
namespace {

using shell::CommandError;

#ifdef _WIN32
constexpr const char* kPlatformKeys[] = {"windows-x86_64-nsis", "windows-x86_64"};
#else
constexpr const char* kPlatformKeys[] = {"linux-x86_64"};
#endif

constexpr int kNoContent = 204;
constexpr std::size_t kMaxFeedSize = 1024 * 1024;
constexpr auto kUnreadable = "a lista de versões é ilegível.";

std::string read_text(const Json& object, const std::string& name) {
  const Json& value = member(object, name);
  if (!value.is_string()) throw CommandError(kUnreadable);
  return value.get<std::string>();
}

const Json& installer_entry(const Json& feed) {
  const Json& platforms = member(feed, "platforms");
  if (platforms.is_null()) return feed;
  for (const char* key : kPlatformKeys) {
    if (platforms.contains(key)) return platforms[key];
  }
  throw CommandError("não há instalador para este sistema.");
}

}  // namespace

std::optional<Release> newer_release(const Services& services) {
  const auto& settings = services.settings;
  HttpClient client(services.shutdown);
  auto response = client.send({.url = settings.release_feed_url,
                               .timeout = settings.update_timeout,
                               .headers = {"Accept: application/json"}});
  if (response.status() == kNoContent) return std::nullopt;
  if (!response.ok()) throw CommandError("HTTP " + status_text(response.status()));

  const auto feed = parse_json(response.read_all(kMaxFeedSize).value_or(""));
  if (!feed) throw CommandError(kUnreadable);
  Version version(read_text(*feed, "version"));
  if (version <= Version(settings.app_version)) return std::nullopt;
  const Json& entry = installer_entry(*feed);
  return Release{std::move(version), read_text(entry, "url"), read_text(entry, "signature")};
}

}  // namespace vexlo::online
