/*
 * Opens a WebSocket over plain TCP or TLS and runs it until it closes. `open_websocket` checks the
 * request, connects and hands the stream to `upgrade`, which completes the handshakes before the
 * caller gets the connection. From then on `phase_` steers everything: reads, writes, closes and
 * timers report to `enter` or `fail`, and each change wakes the tasks that wait on `changed_`. A
 * timer stops an operation by closing the socket; the operation then ends with an error, and the
 * recorded `failure_` tells the cause. There is no lock, so calls must not run at the same time on
 * several threads.
 */
#include "net/websocket_client.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "net/deadline.hpp"
#include "net/signal.hpp"
#include "net/stream_setup.hpp"
#include "net/task_handle.hpp"
#include "net/text.hpp"
#include "net/url.hpp"

namespace vexlo::net {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

constexpr auto kWithError = asio::as_tuple(asio::use_awaitable);

/// Beast gives up the whole stream when a read or a write is cancelled, without a closing frame.
auto uncancellable() {
  return asio::bind_cancellation_slot(asio::cancellation_slot(), kWithError);
}

Headers headers_of(const websocket::response_type& response) {
  Headers headers;
  for (const auto& field : response) {
    headers.set(std::string(field.name_string()), std::string(field.value()));
  }
  return headers;
}

// A line break in a value would end its header line and let the rest count as further headers.
void require_single_lines(const Headers& headers) {
  for (const auto& [name, value] : headers) {
    if (has_control_characters(name) || has_control_characters(value)) {
      throw std::invalid_argument("A header holds a forbidden character.");
    }
  }
}

/// Path and query. Parts of both come from outside and must not break out of the request line.
std::string request_target(const Url& url) {
  std::string target;
  for (const char byte : url.query.empty() ? url.path : url.path + "?" + url.query) {
    const std::string_view one(&byte, 1);
    // Bytes from 0x80 up fail this test whether `char` is signed or not: as negative numbers they
    // are below the space, as positive ones above "~". A "%" passes, so text that is encoded
    // already stays as it is.
    target += byte > ' ' && byte <= '~' ? std::string(one) : percent_encode(one);
  }
  return target;
}

template <class Stream>
class Connection final : public WebSocket, public std::enable_shared_from_this<Connection<Stream>> {
 public:
  Connection(Stream stream, const WebSocketLimits& limits)
      : ws_(std::move(stream)), limits_(limits), changed_(ws_.get_executor()) {
    ws_.binary(true);
    ws_.read_message_max(limits.max_message_bytes);
    // Beast calls this while it reads. If we began the close, the phase is no longer open and the
    // server's answer changes nothing here.
    ws_.control_callback([this](websocket::frame_type type, beast::string_view) {
      if (type == websocket::frame_type::close && is_open()) enter(Phase::kClosingByServer);
    });
  }

  Task<> handshake(const Url& url, const Headers& headers) {
    // The phase is open from the start, which lets this timer act through `fail` before the
    // handshake is done.
    const Deadline deadline = time_limit(limits_.open_timeout, "the handshake was not answered");
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      const auto [error] = co_await ws_.next_layer().async_handshake(TlsStream::client, kWithError);
      check_opening(error);
    }

    ws_.set_option(websocket::stream_base::decorator([headers](websocket::request_type& request) {
      for (const auto& [name, value] : headers) request.set(name, value);
    }));
    const std::string host = url.port == 0 ? url.host : fmt::format("{}:{}", url.host, url.port);
    const std::string target = request_target(url);
    websocket::response_type response;
    const auto [error] = co_await ws_.async_handshake(response, host, target, kWithError);

    // Copied before the error is examined, because a rejection carries them too.
    response_headers_ = headers_of(response);
    if (error == websocket::error::upgrade_declined) {
      throw HandshakeRejectedError(static_cast<int>(response.result_int()), response_headers_);
    }
    check_opening(error);
  }

  bool is_open() const override { return phase_ == Phase::kOpen; }
  const Headers& response_headers() const override { return response_headers_; }

  Task<std::optional<std::string>> receive() override {
    const auto self = this->shared_from_this();
    const auto cancellation = co_await asio::this_coro::cancellation_state;
    if (is_open()) {
      if (auto slot = cancellation.slot(); slot.is_connected()) {
        // Cancelling starts a closing handshake and leaves the read running. The read goes on
        // until a message, the server's answer or the close timer ends it; in the last two cases
        // the cancellation is thrown afterwards.
        slot.assign([this](asio::cancellation_type) { begin_close(); });
      }
      // A read appends to the buffer, so the previous message has to go first.
      incoming_.clear();
      const auto [error, size] = co_await ws_.async_read(incoming_, uncancellable());
      if (!error) co_return std::string(static_cast<const char*>(incoming_.data().data()), size);
      end_after_read(error);
    }
    if (cancellation.cancelled() != asio::cancellation_type::none) throw_cancellation();
    if (failure_) std::rethrow_exception(failure_);
    co_return std::nullopt;
  }

  Task<> send(std::string message) override {
    const auto self = this->shared_from_this();
    // Beast allows one write at a time.
    while (writing_) co_await changed_.wait();
    // The connection may have closed during the wait. After a normal close the message is dropped
    // without an error.
    if (is_open()) co_await write(std::move(message));
    if (failure_) std::rethrow_exception(failure_);
  }

  void begin_close() override {
    if (!is_open()) return;
    // The phase changes before the goodbye goes out, so a second call returns at once. The close
    // timer started here drops the socket if the server stays silent, so the handler below runs
    // then too and `close` comes to its end.
    enter(Phase::kClosingByUs);
    ws_.async_close(websocket::close_code::normal,
                    [self = this->shared_from_this()](error_code) { self->enter(Phase::kClosed); });
  }

  Task<> close() override {
    const auto self = this->shared_from_this();
    begin_close();
    while (phase_ != Phase::kClosed) co_await changed_.wait();
  }

 private:
  enum class Phase { kOpen, kClosingByUs, kClosingByServer, kClosed };

  Task<> write(std::string message) {
    const Deadline deadline = time_limit(limits_.write_timeout, "a message could not be written");
    writing_ = true;
    const auto [error, size] = co_await ws_.async_write(asio::buffer(message), uncancellable());
    writing_ = false;
    changed_.notify();
    // Once closing has begun, a failed write is a consequence of it and not a failure of its own.
    if (error && is_open()) fail(ConnectionClosedError(error.message()));
  }

  void check_opening(const error_code& error) const {
    // The order matters: a timer closes the socket, which makes the operation report
    // `operation_aborted`, and that would otherwise pass for a cancellation.
    if (failure_) std::rethrow_exception(failure_);
    if (error == asio::error::operation_aborted) throw_cancellation();
    if (error) throw ConnectError(error.message());
  }

  void end_after_read(const error_code& error) {
    if (is_open()) {
      fail(ConnectionClosedError(
          error == websocket::error::message_too_big ? "a message was too big" : error.message()));
    } else if (phase_ == Phase::kClosingByServer) {
      // Only the code counts. Many servers drop the socket right after their closing frame.
      end_by_close_code();
    }
  }

  void end_by_close_code() {
    // Code 1011, for example, ends in a `ConnectionClosedError` with "code 1011", while 1000, 1001
    // or no code end quietly and `receive` returns none.
    const auto code = ws_.reason().code;
    if (code == websocket::close_code::none || code == websocket::close_code::normal ||
        code == websocket::close_code::going_away) {
      enter(Phase::kClosed);
    } else {
      fail(ConnectionClosedError(fmt::format("code {}", code)));
    }
  }

  template <class Error>
  void fail(const Error& error) {
    // The first failure stays, so an error that merely follows from the closed socket cannot
    // replace the cause.
    if (!failure_) failure_ = std::make_exception_ptr(error);
    enter(Phase::kClosed);
  }

  void enter(Phase phase) {
    phase_ = phase;
    if (phase == Phase::kClosed) {
      close_deadline_.reset();
      drop_socket();
    } else {
      // The timer does not enter `kClosed` itself, as that would destroy it from within its own
      // callback. It drops the socket, and the operation that fails because of it changes the
      // phase.
      close_deadline_.emplace(ws_.get_executor(), limits_.close_timeout, [this] { drop_socket(); });
    }
    changed_.notify();
  }

  /// Ends every operation that is under way.
  void drop_socket() {
    error_code ignored;
    beast::get_lowest_layer(ws_).close(ignored);
  }

  Deadline time_limit(Seconds limit, const char* what) {
    return {ws_.get_executor(), limit, [this, what] {
              if (is_open()) fail(TimeoutError(what));
            }};
  }

  websocket::stream<Stream, /*deflateSupported=*/false> ws_;
  WebSocketLimits limits_;
  Headers response_headers_;
  beast::flat_buffer incoming_;

  Phase phase_ = Phase::kOpen;
  bool writing_ = false;
  std::exception_ptr failure_;
  std::optional<Deadline> close_deadline_;
  Signal changed_;
};

template <class Stream>
Task<std::shared_ptr<WebSocket>> upgrade(Stream stream, const Url& url,
                                         const WebSocketRequest& request) {
  const auto connection = std::make_shared<Connection<Stream>>(std::move(stream), request.limits);
  co_await connection->handshake(url, request.headers);
  co_return connection;
}

}  // namespace

// The request is taken by value and lives in this coroutine's frame, so `upgrade` can hold
// references to it and to `url` across its waits.
Task<std::shared_ptr<WebSocket>> open_websocket(WebSocketRequest request) {
  const Url url = Url::parse(request.uri);
  if (url.scheme != "ws" && url.scheme != "wss") {
    throw std::invalid_argument("A WebSocket address begins with ws or wss.");
  }
  if (!request.subprotocols.empty()) {
    request.headers.set("Sec-WebSocket-Protocol",
                        fmt::to_string(fmt::join(request.subprotocols, ", ")));
  }
  require_single_lines(request.headers);

  const WebSocketLimits& limits = request.limits;
  tcp::socket socket = co_await connect_stream(
      url, request.proxy, request.proxy ? limits.proxy_conn_timeout : limits.open_timeout);
  if (!url.uses_tls()) co_return co_await upgrade(std::move(socket), url, request);
  co_return co_await upgrade(tls_stream(std::move(socket), url.host), url, request);
}

}  // namespace vexlo::net
