#pragma once

#include <array>

#include "sign_client/record.hpp"

namespace vexlo::sign {

enum class WebcastFetchPlatform { MOBILE, WEB };

constexpr auto text_values(WebcastFetchPlatform) {
  return std::array{"mobile", "web"};
}

enum class SoaxProxyRegion { DE, ES, FR, GB, PL };

constexpr auto text_values(SoaxProxyRegion) {
  return std::array{"DE", "ES", "FR", "GB", "PL"};
}

/// How the service describes the reply of the fetch call. It keeps nothing of what it reads.
struct Uint8Array {
  Json to_dict() const { return Json::object(); }
  static Uint8Array from_dict(const Json&) { return {}; }
};

/// A chat message. The service wants one of the two targets.
struct WebcastRoomChatPayload : Record<WebcastRoomChatPayload> {
  Json content;
  OrUnset<Json> target_room_id;
  OrUnset<Json> target_unique_id;

  static void fields(auto& self, auto visit) {
    visit("content", self.content);
    visit("targetRoomId", self.target_room_id);
    visit("targetUniqueId", self.target_unique_id);
  }
};

/// A chat message that carries its session in the body.
struct WebcastRoomChatPayloadV1 : Record<WebcastRoomChatPayloadV1> {
  Json content;
  OrUnset<Json> target_room_id;
  OrUnset<Json> target_unique_id;
  OrUnset<Json> session_id;
  OrUnset<Json> tt_target_idc;
  OrUnset<Json> room_id;

  static void fields(auto& self, auto visit) {
    WebcastRoomChatPayload::fields(self, visit);
    visit("sessionId", self.session_id);
    visit("ttTargetIdc", self.tt_target_idc);
    visit("roomId", self.room_id);
  }
};

struct WebcastRoomChatRouteResponse : Record<WebcastRoomChatRouteResponse> {
  Json code;
  OrUnset<Json> message;
  OrUnset<Json> data;

  static void fields(auto& self, auto visit) {
    visit("code", self.code);
    visit("message", self.message);
    visit("data", self.data);
  }
};

}  // namespace vexlo::sign
