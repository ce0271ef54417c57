#pragma once

#include "live_client/routes/fetch_gift_list.hpp"
#include "live_client/routes/fetch_image_data.hpp"
#include "live_client/routes/fetch_is_live.hpp"
#include "live_client/routes/fetch_room_id_api.hpp"
#include "live_client/routes/fetch_room_id_live_html.hpp"
#include "live_client/routes/fetch_room_info.hpp"
#include "live_client/routes/fetch_signed_websocket.hpp"
#include "live_client/routes/fetch_user_unique_id.hpp"
#include "live_client/routes/fetch_video_data.hpp"
#include "live_client/routes/send_room_chat.hpp"

namespace vexlo::live {

/// The HTTP client with its routes: `co_await web.fetch_is_live(room_id)`.
class TikTokWebClient : public TikTokHTTPClient {
 public:
  using TikTokHTTPClient::TikTokHTTPClient;

  FetchRoomIdLiveHTMLRoute fetch_room_id_from_html{*this};
  FetchRoomIdAPIRoute fetch_room_id_from_api{*this};
  FetchRoomInfoRoute fetch_room_info{*this};
  FetchGifListRoute fetch_gift_list{*this};
  FetchImageDataRoute fetch_image_data{*this};
  FetchVideoDataRoute fetch_video_data{*this};
  FetchIsLiveRoute fetch_is_live{*this};
  FetchSignedWebSocketRoute fetch_signed_websocket{*this};
  SendRoomChatRoute send_room_chat{*this};
  FetchUserUniqueIdRoute fetch_user_unique_id{*this};

  /// Deprecated names. They log a warning while `SEND_DEPRECATION_WARNINGS` is unset or "true".
  FetchImageDataRoute& fetch_image();
  FetchVideoDataRoute& fetch_video();
};

}  // namespace vexlo::live
