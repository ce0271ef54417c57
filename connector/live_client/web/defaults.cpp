#include "live_client/web/defaults.hpp"

#include <cstdlib>

#include "net/url.hpp"

namespace vexlo::live {
namespace {

// The browser that the client presents itself as: a Brazilian viewer's Chrome on Windows.
constexpr const char* kBrowserName = "Mozilla";
constexpr const char* kBrowserVersion =
    "5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/131.0.0.0 Safari/537.36";

std::string address_setting(const char* name, const char* fallback) {
  std::string address = environment_setting(name).value_or(fallback);
  while (address.ends_with('/')) address.pop_back();
  return address;
}

net::Params browser_params_and(const net::Params& more) {
  net::Params params{{"aid", "1988"},
                     {"app_language", "pt-BR"},
                     {"app_name", "tiktok_web"},
                     {"browser_language", "pt-BR"},
                     {"browser_name", kBrowserName},
                     {"browser_online", "true"},
                     {"browser_platform", "Win32"},
                     {"browser_version", net::percent_encode(kBrowserVersion)},
                     {"cookie_enabled", "true"},
                     {"screen_height", "1080"},
                     {"screen_width", "1920"},
                     {"tz_name", net::percent_encode("America/Sao_Paulo")},
                     {"webcast_language", "pt-BR"}};
  params.update(more);
  return params;
}

}  // namespace

std::optional<std::string> environment_setting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return value;
}

WebDefaults::WebDefaults()
    : tiktok_app_url(address_setting("TIKTOK_APP_URL", "https://www.tiktok.com")),
      tiktok_webcast_url(
          address_setting("TIKTOK_WEBCAST_URL", "https://webcast.tiktok.com/webcast")),
      web_client_params(browser_params_and(
          {{"channel", "tiktok_web"}, {"device_platform", "web_pc"}, {"os", "windows"}})),
      web_client_headers{{"User-Agent", std::string(kBrowserName) + "/" + kBrowserVersion},
                         {"Accept", "text/html,application/json,*/*"},
                         {"Accept-Language", "pt-BR,pt;q=0.9,en;q=0.8"},
                         {"Origin", tiktok_app_url},
                         {"Referer", tiktok_app_url + "/"}},
      web_client_cookies{{kDataCentreCookie, "useast1a"}},
      ws_client_params(browser_params_and({{"device_platform", "web"},
                                           {"heartbeat_duration", "10000"},
                                           {"identity", "audience"},
                                           {"live_id", "12"},
                                           {"resp_content_type", "protobuf"},
                                           {"version_code", "180800"}})),
      ws_client_params_append_str("&version_code=270000") {}

std::string WebDefaults::cookie_domain() const {
  constexpr std::string_view kWebPrefix = "www.";
  std::string host = net::Url::parse(tiktok_app_url).host;
  if (!net::is_domain_name(host)) return host;
  return "." + host.substr(host.starts_with(kWebPrefix) ? kWebPrefix.size() : 0);
}

WebDefaults& web_defaults() {
  static WebDefaults defaults;
  return defaults;
}

}  // namespace vexlo::live
