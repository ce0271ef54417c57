/*
 * Accepts clients on loopback and pushes queued text to each of them. `serve_websocket` runs the
 * accept loop, and each accepted socket gets a `Connection` whose `run` takes it through
 * handshake, handler and goodbye. `send` and `on_written` keep one write going until the queue is
 * empty, while a reading loop discards input and lets Beast process pongs and closing frames.
 * State changes pass through `enter`, which wakes those waiting in `drained` and `ended`. On
 * cancellation the server closes the remaining connections and waits for them before it rethrows.
 */
#include "net/websocket_server.hpp"

#include <array>
#include <deque>
#include <limits>
#include <set>
#include <stdexcept>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/websocket.hpp>

#include "net/race.hpp"
#include "net/signal.hpp"

namespace vexlo::net {
namespace {

namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);

/// On loopback, compressing a short text costs more than sending it.
constexpr std::size_t kShortestCompressed = 1024;

class Connection final : public WebSocketPeer, public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, const WebSocketLimits& limits)
      : limits_(limits), stream_(std::move(socket)), changed_(stream_.get_executor()) {
    error_code ignored;
    stream_.next_layer().set_option(tcp::no_delay(true), ignored);
    stream_.set_option(websocket::permessage_deflate{.server_enable = true,
                                                     .msg_size_threshold = kShortestCompressed});
    stream_.read_message_max(limits.max_message);
    stream_.auto_fragment(false);
    stream_.control_callback([this](websocket::frame_type type, boost::beast::string_view) {
      if (type == websocket::frame_type::pong) awaiting_pong_ = false;
    });
  }

  /// The whole life of the connection.
  Task<> run(WebSocketHandler handler) {
    // `handshake` swallows its error, so `is_open` tells whether the upgrade worked.
    if (co_await race(handshake(), sleep_for(limits_.handshake_timeout)) && stream_.is_open()) {
      enter(State::open);
      asio::co_spawn(stream_.get_executor(), handler(shared_from_this()), asio::detached);
      co_await race(discard_input(), supervise());
    }
    drop();
  }

  /// Sends what is queued and then says goodbye.
  void close(websocket::close_code code) {
    if (state_ == State::opening) return drop();
    if (state_ != State::open) return;
    close_code_ = code;
    // Has to precede `write_next`, which says goodbye only in this state. With a write under way,
    // `on_written` empties the queue first and then gets there.
    enter(State::closing);
    if (!writing_) write_next();
  }

  void send(std::shared_ptr<const std::string> text) override {
    if (state_ != State::open) return;
    queued_bytes_ += text->size();
    queue_.push_back(std::move(text));
    if (!writing_) write_next();
  }

  bool congested() const override {
    // A closing connection is not congested, which lets `drained` return although the queue may
    // still be full.
    return state_ == State::open && queued_bytes_ > limits_.write_buffer;
  }

  Task<> drained() override {
    while (congested()) co_await changed_.wait();
  }

  Task<> ended() override {
    while (state_ != State::ended) co_await changed_.wait();
  }

 private:
  enum class State { opening, open, closing, ended };

  void enter(State state) {
    state_ = state;
    changed_.notify();
  }

  void drop() {
    error_code ignored;
    stream_.next_layer().close(ignored);
    enter(State::ended);
  }

  Task<> handshake() { co_await stream_.async_accept(kNoThrow); }

  Task<> discard_input() {
    std::array<char, 4096> sink{};
    for (error_code error; !error;) {
      error = std::get<0>(co_await stream_.async_read_some(asio::buffer(sink), kNoThrow));
    }
    // Our own goodbye interrupts the read, and then it is the one to finish the connection.
    if (said_goodbye_) co_await ended();
  }

  /// Returns when the peer has had all the time it gets to answer a goodbye.
  Task<> supervise() {
    co_await race(keep_alive(), leaving());
    // Without effect when the connection was leaving already; a missed pong or a stuck ping is
    // what gets this code.
    close(websocket::close_code::internal_error);
    co_await sleep_for(limits_.handshake_timeout);
  }

  Task<> leaving() {
    while (state_ == State::open) co_await changed_.wait();
  }

  /// Returns when a pong is overdue, or the ping is still stuck behind frames nobody reads.
  Task<> keep_alive() {
    co_await sleep_for(limits_.ping_interval);
    for (;;) {
      // Set before the ping goes out. A ping still in flight after the timeout also ends the loop,
      // so there are never two at once.
      awaiting_pong_ = pinging_ = true;
      stream_.async_ping({}, [self = shared_from_this()](error_code) { self->pinging_ = false; });
      co_await sleep_for(limits_.pong_timeout);
      if (awaiting_pong_ || pinging_) co_return;
      // Pings start one interval apart. With an interval of 20 and a timeout of 5, they go out at
      // 20 and 40 seconds and are checked at 25 and 45.
      co_await sleep_for(limits_.ping_interval - limits_.pong_timeout);
    }
  }

  // Beast takes one write at a time, so each starts the next.
  void write_next() {
    writing_ = !queue_.empty();
    if (writing_) {
      // The buffer only refers to the text, which the front of the queue keeps alive until
      // `on_written` removes it.
      stream_.async_write(
          asio::buffer(*queue_.front()),
          [self = shared_from_this()](error_code error, std::size_t) { self->on_written(error); });
    } else if (state_ == State::closing) {
      said_goodbye_ = true;
      stream_.async_close(close_code_, [self = shared_from_this()](error_code) { self->drop(); });
    }
  }

  void on_written(error_code error) {
    if (error) {
      // The read side ends the connection: it may be answering the peer's goodbye.
      if (state_ == State::open) enter(State::closing);
      // `writing_` stays true, so nothing starts another write on the failed stream.
      return;
    }
    // Waiters are woken when the limit is crossed downward: with 32768 allowed, going from 40000
    // to 30000 bytes notifies, from 30000 to 20000 does not.
    const bool was_congested = congested();
    queued_bytes_ -= queue_.front()->size();
    queue_.pop_front();
    if (was_congested && !congested()) changed_.notify();
    write_next();
  }

  WebSocketLimits limits_;
  websocket::stream<tcp::socket> stream_;
  Signal changed_;
  State state_ = State::opening;
  std::deque<std::shared_ptr<const std::string>> queue_;
  std::size_t queued_bytes_ = 0;
  bool writing_ = false;
  bool pinging_ = false;
  bool awaiting_pong_ = false;
  bool said_goodbye_ = false;
  websocket::close_code close_code_ = websocket::close_code::normal;
};

using Connections = std::set<std::shared_ptr<Connection>>;

tcp::acceptor listen_on(const asio::any_io_executor& executor, int port) {
  const auto refusal = [port](const std::string& reason) {
    return std::runtime_error("não deu pra abrir a porta " + std::to_string(port) + ": " + reason);
  };
  // Tested before the cast, which would turn 65536 into 0, and 0 asks the system for a free port.
  if (port < 0 || port > std::numeric_limits<asio::ip::port_type>::max()) {
    throw refusal("fora do intervalo de 0 a 65535");
  }
#ifdef _WIN32
  // There, reusing an address would let two servers share the port.
  constexpr bool kReuseAddress = false;
#else
  // Elsewhere a restart could otherwise fail while connections of the previous run linger in
  // TIME_WAIT.
  constexpr bool kReuseAddress = true;
#endif
  try {
    const tcp::endpoint local(asio::ip::address_v4::loopback(),
                              static_cast<asio::ip::port_type>(port));
    return {executor, local, kReuseAddress};
  } catch (const boost::system::system_error& error) {
    throw refusal(error.code().message());
  }
}

Task<> accept_forever(tcp::acceptor acceptor, WebSocketHandler handler, WebSocketLimits limits,
                      std::shared_ptr<Connections> connections) {
  for (;;) {
    auto [error, socket] = co_await acceptor.async_accept(kNoThrow);
    if (error) {
      // Out of descriptors, most likely. A cancellation is thrown by this wait.
      co_await sleep_for(Seconds(0.1));
      continue;
    }
    const auto connection = std::make_shared<Connection>(std::move(socket), limits);
    connections->insert(connection);
    // Spawned apart from the accept loop, so cancelling the loop leaves the connections alive for
    // `serve_websocket` to close. The completion handler takes each one out of the set.
    asio::co_spawn(
        acceptor.get_executor(), connection->run(handler),
        [connections, connection](std::exception_ptr) { connections->erase(connection); });
  }
}

}  // namespace

Task<> serve_websocket(int port, WebSocketHandler handler, WebSocketLimits limits) {
  const auto connections = std::make_shared<Connections>();
  std::exception_ptr cancellation;
  auto acceptor = listen_on(co_await asio::this_coro::executor, port);
  try {
    co_await accept_forever(std::move(acceptor), std::move(handler), limits, connections);
  } catch (...) {
    // Kept for later because a coroutine cannot wait inside a catch block.
    cancellation = std::current_exception();
  }

  // The cancellation would otherwise interrupt the waits below.
  co_await asio::this_coro::reset_cancellation_state(asio::disable_cancellation());
  // A copy, since connections are erased from the set during the waits.
  const Connections remaining = *connections;
  // All are told to close before the first wait, so their timeouts run side by side.
  for (const auto& connection : remaining) connection->close(websocket::close_code::going_away);
  for (const auto& connection : remaining) co_await connection->ended();
  std::rethrow_exception(cancellation);
}

}  // namespace vexlo::net
