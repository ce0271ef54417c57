#pragma once

#include <array>
#include <vector>

#include "sign_client/record.hpp"

namespace vexlo::sign {

enum class SignTikTokUrlBodyMethod { DELETE, GET, HEAD, OPTIONS, PATCH, POST, PUT };

constexpr auto text_values(SignTikTokUrlBodyMethod) {
  return std::array{"DELETE", "GET", "HEAD", "OPTIONS", "PATCH", "POST", "PUT"};
}

enum class SignTikTokUrlBodyType { FETCH, XHR };

constexpr auto text_values(SignTikTokUrlBodyType) {
  return std::array{"fetch", "xhr"};
}

/// The request to sign one of TikTok's addresses.
struct SignTikTokUrlBody : Record<SignTikTokUrlBody> {
  Json url;
  OrUnset<Json> user_agent;
  OrUnset<SignTikTokUrlBodyMethod> method;
  OrUnset<Json> session_id;
  OrUnset<Json> tt_target_idc;
  OrUnset<Json> ttwid;
  OrUnset<Json> payload;
  OrUnset<SignTikTokUrlBodyType> type_;
  OrUnset<Json> include_browser_params;
  OrUnset<Json> include_verify_fp;

  static void fields(auto& self, auto visit) {
    visit("url", self.url);
    visit("userAgent", self.user_agent);
    visit("method", self.method);
    visit("sessionId", self.session_id);
    visit("ttTargetIdc", self.tt_target_idc);
    visit("ttwid", self.ttwid);
    visit("payload", self.payload);
    visit("type", self.type_);
    visit("includeBrowserParams", self.include_browser_params);
    visit("includeVerifyFp", self.include_verify_fp);
  }
};

/// A map of texts, held whole in the additional properties.
struct RecordStringString : Record<RecordStringString>, AdditionalProperties {
  static void fields(auto&, auto) {}
};

/// A signed address and what must go with it.
struct ProxySignResult : Record<ProxySignResult>, AdditionalProperties {
  OrUnset<Json> signed_url;
  OrUnset<Json> user_agent;
  OrUnset<Json> browser_name;
  OrUnset<Json> browser_version;
  OrUnset<RecordStringString> tokens;
  OrUnset<RecordStringString> request_headers;
  OrUnset<std::vector<RecordStringString>> cookies;

  static void fields(auto& self, auto visit) {
    visit("signedUrl", self.signed_url);
    visit("userAgent", self.user_agent);
    visit("browserName", self.browser_name);
    visit("browserVersion", self.browser_version);
    visit("tokens", self.tokens);
    visit("requestHeaders", self.request_headers);
    visit("cookies", self.cookies);
  }
};

struct SignTikTokUrlResponse : Record<SignTikTokUrlResponse> {
  Json code;
  OrUnset<Json> message;
  OrUnset<ProxySignResult> response;

  static void fields(auto& self, auto visit) {
    visit("code", self.code);
    visit("message", self.message);
    visit("response", self.response);
  }
};

/// What remains of an answer that cannot be read as a `SignTikTokUrlResponse`.
struct JSONResponse : Record<JSONResponse> {
  Json code;
  OrUnset<Json> message;

  static void fields(auto& self, auto visit) {
    visit("code", self.code);
    visit("message", self.message);
  }
};

}  // namespace vexlo::sign
