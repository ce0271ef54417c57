#include "core/game_server.hpp"

#include <array>
#include <thread>
#include <utility>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include "core/game_request.hpp"

namespace vexlo::core {
namespace {

namespace asio = boost::asio;
namespace fs = std::filesystem;
using asio::ip::tcp;
using asio::experimental::awaitable_operators::operator||;  // NOLINT(misc-unused-using-decls)

constexpr std::size_t kMaxRequestLine = 4096;
constexpr std::chrono::seconds kClientTimeout{60};
constexpr std::chrono::milliseconds kPauseAfterFailedAccept{100};
constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);

asio::awaitable<void> sleep_for(std::chrono::milliseconds time) {
  asio::steady_timer timer(co_await asio::this_coro::executor, time);
  co_await timer.async_wait(kNoThrow);
}

/// The text up to the first line feed or the end of the stream; nothing when it is too long.
asio::awaitable<std::optional<std::string>> read_request_line(tcp::socket& socket) {
  std::string text;
  // One byte over the limit, so that a line of the limit's length can still be followed by the
  // end of the stream, and a longer one is known to be too long without reading any further.
  const auto [error, size] = co_await asio::async_read_until(
      socket, asio::dynamic_buffer(text, kMaxRequestLine + 1), '\n', kNoThrow);
  if (error && error != asio::error::eof) co_return std::nullopt;
  if (!error) text.resize(size);
  if (text.size() > kMaxRequestLine) co_return std::nullopt;
  co_return text;
}

asio::awaitable<void> discard_input(tcp::socket& socket) {
  std::array<char, kMaxRequestLine> unread{};
  for (;;) {
    const auto [error, size] = co_await socket.async_read_some(asio::buffer(unread), kNoThrow);
    if (error) co_return;
  }
}

asio::awaitable<void> serve(tcp::socket socket, fs::path content_dir) {
  const auto outcome = co_await (read_request_line(socket) || sleep_for(kClientTimeout));
  const auto* line = std::get_if<0>(&outcome);
  if (!line || !*line) co_return;

  const auto reply = handle_game_request(**line, content_dir);
  co_await asio::async_write(socket, asio::buffer(reply), asio::use_awaitable);
  // Closing with the request's headers unread would reset the connection and cut the reply short.
  socket.shutdown(tcp::socket::shutdown_send);
  co_await (discard_input(socket) || sleep_for(kClientTimeout));
}

asio::awaitable<void> accept_game_connections(tcp::acceptor& listener, fs::path content_dir) {
  for (;;) {
    auto [error, socket] = co_await listener.async_accept(kNoThrow);
    if (error) {
      co_await sleep_for(kPauseAfterFailedAccept);
    } else {
      asio::co_spawn(listener.get_executor(), serve(std::move(socket), content_dir),
                     asio::detached);
    }
  }
}

tcp::acceptor listen_on(asio::io_context& loop, std::uint16_t port) {
  tcp::acceptor listener(loop, tcp::v4());
#ifndef _WIN32
  // The next start wants this port again: neither connections that are still closing nor a
  // program started from here, such as a browser, may keep it.
  listener.set_option(tcp::acceptor::reuse_address(true));
  fcntl(listener.native_handle(), F_SETFD, FD_CLOEXEC);
#endif
  listener.bind({asio::ip::address_v4::loopback(), port});
  listener.listen();
  return listener;
}

tcp::acceptor listen_on_first_free(asio::io_context& loop,
                                   const std::vector<std::uint16_t>& ports) {
  for (const auto port : ports) {
    try {
      return listen_on(loop, port);
    } catch (const boost::system::system_error&) {
      // Taken: try the next.
    }
  }
  return listen_on(loop, 0);
}

}  // namespace

struct GameServer::Loop {
  explicit Loop(const std::vector<std::uint16_t>& ports)
      : listener(listen_on_first_free(context, ports)), port(listener.local_endpoint().port()) {}

  asio::io_context context;
  tcp::acceptor listener;
  std::uint16_t port;
  std::jthread thread;
};

GameServer::GameServer(const fs::path& content_dir,
                       const std::vector<std::uint16_t>& preferred_ports)
    : loop_(std::make_unique<Loop>(preferred_ports)) {
  asio::co_spawn(loop_->context, accept_game_connections(loop_->listener, content_dir),
                 asio::detached);
  loop_->thread = std::jthread([&context = loop_->context] { context.run(); });
}

GameServer::~GameServer() {
  loop_->context.stop();
}

std::uint16_t GameServer::port() const {
  return loop_->port;
}

}  // namespace vexlo::core
