#include "live_client/core/client.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <boost/algorithm/string/erase.hpp>
#include <boost/asio/this_coro.hpp>

#include "live_client/web/defaults.hpp"
#include "net/text.hpp"
#include "net/url.hpp"

namespace vexlo::live {
namespace {

WebClientOptions web_options(const ClientOptions& options) {
  WebClientOptions web = options.web_kwargs;
  if (options.web_proxy) {
    if (web.web_proxy) throw std::invalid_argument("The option web_proxy is given twice.");
    web.web_proxy = options.web_proxy;
  }
  return web;
}

std::int64_t room_number(const std::string& text) {
  if (const auto number = net::parse_integer(net::trim(text))) return *number;
  throw std::invalid_argument("The room's id is not a number.");
}

}  // namespace

ZerEraDidiClient::ZerEraDidiClient(std::string_view unique_id, ClientOptions options)
    : _ws(options.ws_kwargs, options.ws_proxy),
      _web(web_options(options)),
      _logger(ZerEraDidiLogHandler::get_logger(LogLevel::ERROR)),
      _is_user_id(options.is_user_id),
      _ws_platform(options.platform),
      _unique_id(parse_unique_id(unique_id)) {
  const std::string live_page =
      net::percent_encode(fmt::format("{}/@{}/live", web_defaults().tiktok_app_url, unique_id));
  _web.params.set("referer", live_page);
  _web.params.set("root_referer", live_page);
}

std::string ZerEraDidiClient::parse_unique_id(std::string_view unique_id) {
  std::string name(unique_id);
  boost::erase_all(name, web_defaults().tiktok_app_url + "/");
  boost::erase_all(name, "/live");
  boost::erase_first(name, "@");
  return std::string(net::trim(name));
}

Task<TaskHandle> ZerEraDidiClient::start(StartOptions options) {
  if (connected()) throw AlreadyConnectedError("You can only make one connection per client!");

  _unique_id = co_await _resolve_user_id(_unique_id);
  std::int64_t room_id = options.room_id;
  if (room_id == 0) room_id = co_await find_room_id();
  _room_id = room_id;
  _web.params.set("room_id", std::to_string(room_id));

  if (options.fetch_live_check) {
    if (!co_await _web.fetch_is_live(room_id)) throw UserOfflineError();
  }
  if (options.fetch_room_info) _room_info = std::make_shared<Json>(co_await _web.fetch_room_info());
  if (options.fetch_gift_info) _gift_info = std::make_shared<Json>(co_await _web.fetch_gift_list());

  // This also brings the cookies that the push server asks for.
  auto initial = co_await _web.fetch_signed_websocket(_ws_platform);
  RoomTicket ticket{.room_id = room_id,
                    .cookies = _web.cookies,
                    .user_agent = _web.headers.get("User-Agent").value_or(""),
                    .initial_webcast_response = std::move(initial),
                    .process_connect_events = options.process_connect_events,
                    .compress_ws_events = options.compress_ws_events};
  const auto executor = co_await asio::this_coro::executor;
  _event_loop_task = TaskHandle(executor, _ws_client_loop(std::move(ticket)));
  co_return *_event_loop_task;
}

Task<std::int64_t> ZerEraDidiClient::find_room_id() {
  std::exception_ptr page_failure;
  try {
    co_return room_number(co_await _web.fetch_room_id_from_html(_unique_id));
  } catch (const UserOfflineError&) {
    throw;
  } catch (const std::exception& error) {
    if (is_cancellation(error)) throw;
    page_failure = std::current_exception();
  }

  _logger.debug("Failed to parse room ID from HTML. Using API fallback.", page_failure);
  try {
    co_return room_number(co_await _web.fetch_room_id_from_api(_unique_id));
  } catch (net::NamedError& error) {
    error.set_cause(page_failure);
    throw;
  }
}

Task<> ZerEraDidiClient::_ws_client_loop(RoomTicket ticket) {
  const auto executor = co_await asio::this_coro::executor;
  const std::int64_t room_id = ticket.room_id;
  bool live_ended = false;
  const WebcastWSClient::Consumer consume = [&](proto::ProtoMessageFetchResult result) {
    const auto shared = std::make_shared<const proto::ProtoMessageFetchResult>(std::move(result));
    if (!_parse_webcast_response(executor, room_id, shared)) return;
    live_ended = true;
    _ws.begin_disconnect();
  };
  co_await _ws.connect(std::move(ticket), consume);

  emit(executor, std::make_shared<DisconnectEvent>());
  // The rest of `disconnect`, done here so that no task of the client outlives this one.
  if (live_ended) {
    stop_video();
    forget_room();
  }
}

bool ZerEraDidiClient::_parse_webcast_response(const asio::any_io_executor& executor,
                                               std::int64_t room_id,
                                               const FetchResultPtr& webcast_response) {
  const auto deliver = [&](const EventPtr& event) {
    if (_logger.enabled(LogLevel::DEBUG)) {
      _logger.debug(fmt::format("Received Event '{}' [{} bytes]", event->type(), event->size()));
    }
    emit(executor, event);
  };

  if (webcast_response->is_first()) deliver(std::make_shared<ConnectEvent>(_unique_id, room_id));
  bool live_ended = false;
  for (const auto& message : webcast_response->messages()) {
    for (const EventPtr& event :
         _parse_webcast_response_message(webcast_response, message, *this)) {
      live_ended = live_ended || event->type() == LiveEndEvent::get_type();
      deliver(event);
    }
  }
  return live_ended;
}

Task<> ZerEraDidiClient::disconnect(bool close_client) {
  const std::optional<TaskHandle> task = _event_loop_task;
  co_await _ws.disconnect();
  if (task) co_await task->join();
  stop_video();

  try {
    if (task) task->rethrow_failure();
  } catch (const std::exception& error) {
    if (is_cancellation(error)) throw;
    _logger.debug("an exception in event loop is ignored", std::current_exception());
  }
  _event_loop_task.reset();

  if (close_client) co_await close();
  forget_room();
}

void ZerEraDidiClient::stop_video() {
  if (_web.fetch_video_data.is_recording()) _web.fetch_video_data.stop();
}

void ZerEraDidiClient::forget_room() {
  _room_id.reset();
  _room_info.reset();
  _gift_info.reset();
}

}  // namespace vexlo::live
