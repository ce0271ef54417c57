#pragma once

#include "connector/support/loop.hpp"
#include "connector/support/stand_in.hpp"
#include "live_client/routes/web_client.hpp"

namespace vexlo::test {

/// A web client in front of the stand-in.
class WebTest : public ::testing::Test {
 protected:
  static constexpr const char* kWhitelist = "WHITELIST_AUTHENTICATED_SESSION_ID_HOST";

  /// Lets sessions go to the stand-in's sign service.
  void trust_sign_service() {
    trust.emplace(kWhitelist, tiktok.url().substr(sizeof "http://" - 1));
  }

  /// The latest request's header, or "(none)".
  std::string sent_header(const std::string& name) {
    return tiktok.last_request()["headers"].value(name, "(none)");
  }

  std::string sent_url() { return tiktok.last_request()["url"]; }

  StandIn tiktok;
  live::TikTokWebClient web;
  std::optional<ScopedVariable> trust;
};

/// Matches what `failure_of` gives for a client error with that name and the start of that text.
inline auto FailsWith(const std::string& name, const std::string& text) {
  return ::testing::StartsWith(name + ": ZerEraDidi v7.0.1 -> " + text);
}

}  // namespace vexlo::test
