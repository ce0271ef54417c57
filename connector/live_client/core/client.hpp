#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "live_client/core/callback.hpp"
#include "live_client/core/emitter.hpp"
#include "live_client/core/event_parser.hpp"
#include "live_client/push/ws_client.hpp"
#include "live_client/routes/web_client.hpp"

#include <boost/asio/io_context.hpp>

namespace vexlo::live {

struct ClientOptions {
  WebcastPlatform platform = WebcastPlatform::WEB;
  /// For the requests to TikTok. Giving one here and in `web_kwargs` is an error.
  std::optional<net::Proxy> web_proxy;
  std::optional<WebcastProxy> ws_proxy;
  WebClientOptions web_kwargs;
  WebcastOptions ws_kwargs;
  /// The streamer is given by numeric user id.
  bool is_user_id = false;
};

struct StartOptions {
  /// Off, the messages from before the connection give no events.
  bool process_connect_events = true;
  bool compress_ws_events = true;
  bool fetch_room_info = false;
  bool fetch_gift_info = false;
  /// Refuses a room that is not live.
  bool fetch_live_check = true;
  /// Other than zero, skips the room lookup.
  std::int64_t room_id = 0;
};

/// Ctrl+C ended `run`.
class KeyboardInterrupt : public std::runtime_error {
 public:
  KeyboardInterrupt() : std::runtime_error("Interrupted.") {}
};

/// The client of one streamer's TikTok LIVE; docs/live-client.md shows its use. It retries nothing.
/// It must outlive its connection: wait for the task that `start` returns, or for `disconnect`.
class ZerEraDidiClient : public EventEmitter, public ParseSettings {
 public:
  /// `unique_id` is a name, "@name", or the address of a profile or a live. Makes no request.
  explicit ZerEraDidiClient(std::string_view unique_id, ClientOptions options = {});
  explicit ZerEraDidiClient(std::int64_t unique_id, ClientOptions options = {})
      : ZerEraDidiClient(std::to_string(unique_id), std::move(options)) {}

  static std::string parse_unique_id(std::string_view unique_id);

  /// Finds the room, gets its start data, and returns the task that opens and reads the connection.
  Task<TaskHandle> start(StartOptions options = {});
  /// Ends the connection and the video recording; the client can then be started again.
  Task<> disconnect(bool close_client = false);

  /// Starts, runs the callback before the first event, and waits for the connection's end.
  /// Cancelled, it cleans up and returns.
  Task<TaskHandle> connect(Callback callback = {}, StartOptions options = {});
  /// `connect` for a thread without an event loop. Ctrl+C cleans up and throws KeyboardInterrupt.
  TaskHandle run(StartOptions options = {});
  /// Discards the HTTP session for good, disconnects, and stops the handlers that still run.
  Task<> close();

  /// These ask about the client's own streamer unless given another.
  Task<bool> is_live(std::string unique_id = "");
  Task<std::optional<std::string>> get_avatar_url(std::string unique_id = "");
  /// Needs `web().set_session`. Returns the service's `code`, `message` and `data`.
  Task<Json> send_room_chat(std::string content);

  const std::string& unique_id() const { return _unique_id; }
  std::optional<std::int64_t> room_id() const { return _room_id; }
  bool connected() const { return _ws.connected(); }
  TikTokWebClient& web() { return _web; }
  Logger& logger() const { return _logger; }
  /// Null unless `start` was asked to fetch them.
  const Json* room_info() const { return _room_info.get(); }
  const Json* gift_info() const { return _gift_info.get(); }

 private:
  Task<std::string> _resolve_user_id(std::string unique_id);
  Task<std::int64_t> find_room_id();
  Task<> _ws_client_loop(RoomTicket ticket);
  /// Emits the events of a fetch result and tells whether the live ended in it.
  bool _parse_webcast_response(const asio::any_io_executor& executor, std::int64_t room_id,
                               const FetchResultPtr& webcast_response);
  void stop_video();
  void forget_room();

  Task<> follow(TaskHandle task, Callback callback);
  Task<> _clean_tasks();

  /// The loop of `run`. Declared first, so that nothing below outlives it.
  std::unique_ptr<asio::io_context> _owned_event_loop;

  WebcastWSClient _ws;
  TikTokWebClient _web;
  Logger& _logger;
  bool _is_user_id;
  WebcastPlatform _ws_platform;
  std::string _unique_id;
  std::optional<std::int64_t> _room_id;
  std::shared_ptr<const Json> _room_info;
  std::shared_ptr<const Json> _gift_info;
  std::optional<TaskHandle> _event_loop_task;
};

}  // namespace vexlo::live
