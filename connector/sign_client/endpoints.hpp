#pragma once

#include <optional>
#include <string>
#include <variant>

#include "sign_client/client.hpp"
#include "sign_client/room_records.hpp"
#include "sign_client/sign_url_records.hpp"

namespace vexlo::sign {

inline constexpr const char* kGenericClientName = "sign-client";

/// A status that an endpoint does not read, for a client with `raise_on_unexpected_status`.
class UnexpectedStatus : public net::NamedError {
 public:
  UnexpectedStatus(int status, std::string body);

  int status_code;
  std::string content;
};

/// GET /webcast/fetch: the first fetch result of a room.
namespace fetch_webcast_url {

struct Arguments {
  std::string client_query = kGenericClientName;
  OrUnset<std::string> room_id;
  OrUnset<std::string> unique_id;
  OrUnset<std::string> cursor;
  OrUnset<std::string> user_agent;
  bool client_enter = true;
  OrUnset<SoaxProxyRegion> country;
  OrUnset<WebcastFetchPlatform> platform;
  OrUnset<std::string> session_id;
  OrUnset<std::string> tt_target_idc;
  OrUnset<std::string> x_oauth_token;
  OrUnset<std::string> x_cookie_header;
};

using Reply = std::variant<Uint8Array, Json>;

RequestDescription _get_kwargs(const Arguments& arguments);

/// Reads a reply as the JSON that the service describes. Whoever wants the fetch result itself
/// takes the reply's bytes instead.
Response<Reply> read_reply(const Client& client, net::HttpResponse reply);

}  // namespace fetch_webcast_url

/// POST /webcast/sign_url: signs one of TikTok's addresses.
namespace sign_webcast_url {

inline constexpr const char* kMethod = "POST";
inline constexpr const char* kPath = "/webcast/sign_url";

using Reply = std::variant<SignTikTokUrlResponse, JSONResponse>;

Task<Response<Reply>> call(Client& client, SignTikTokUrlBody body,
                           std::string client_query = kGenericClientName);

}  // namespace sign_webcast_url

/// POST /webcast/chat: posts a message in a room.
namespace send_room_chat {

struct Arguments {
  std::variant<WebcastRoomChatPayload, WebcastRoomChatPayloadV1> body;
  OrUnset<std::string> x_oauth_token;
  OrUnset<std::string> x_cookie_header;
};

RequestDescription _get_kwargs(const Arguments& arguments);

Task<Response<WebcastRoomChatRouteResponse>> call(Client& client, Arguments arguments);

}  // namespace send_room_chat

}  // namespace vexlo::sign
