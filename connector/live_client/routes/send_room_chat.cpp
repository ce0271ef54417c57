#include "live_client/routes/send_room_chat.hpp"

#include <stdexcept>

#include "live_client/web/defaults.hpp"
#include "sign_client/endpoints.hpp"

namespace vexlo::live {
namespace {

Json result_of(const sign::Response<sign::WebcastRoomChatRouteResponse>& response) {
  const auto reply =
      response.parsed.value_or(sign::WebcastRoomChatRouteResponse{.code = response.status_code});
  return {{"code", sign::whole_code(reply.code)},
          {"message", reply.message.value_or("")},
          {"data", reply.data.value_or(nullptr)}};
}

}  // namespace

Task<Json> SendRoomChatRoute::operator()(std::string content, std::string room_id,
                                         AccountSession session) {
  session = _web.account_session(std::move(session));
  check_authenticated_session(session, _web.signer.base_url(), /*session_required=*/true);

  if (room_id.empty()) room_id = _web.params.get("room_id").value_or("");
  if (room_id.empty()) {
    throw std::invalid_argument(
        "Room ID is required to send a chat message. "
        "Use client.web.send_room_chat if you want to use this function without connecting.");
  }

  const sign::send_room_chat::Arguments arguments{
      .body = sign::WebcastRoomChatPayload{.content = content, .target_room_id = room_id},
      .x_cookie_header = net::cookie_header(
          {{kSessionCookie, session.session_id}, {kDataCentreCookie, session.tt_target_idc}})};
  co_return result_of(co_await sign::send_room_chat::call(_web.signer.sdk_client(), arguments));
}

}  // namespace vexlo::live
