#include "net/curl_driver.hpp"

#include <list>
#include <new>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "net/error.hpp"

namespace vexlo::net {
namespace {

using asio::ip::tcp;

CURLM* new_multi() {
  static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = kStarted == CURLE_OK ? curl_multi_init() : nullptr;
  if (multi == nullptr) throw std::bad_alloc();
  return multi;
}

void check(CURLMcode code) {
  if (code != CURLM_OK) throw NetworkError(curl_multi_strerror(code));
}

/// Borrows one of curl's sockets for one wait, and ends `alarm` early when the socket is ready.
class SocketWatch {
 public:
  SocketWatch(curl_socket_t handle, int interest, const std::shared_ptr<asio::steady_timer>& alarm)
      : socket_(alarm->get_executor(), tcp::v4(), handle) {
    const auto wake = [alarm](const boost::system::error_code&) { alarm->cancel(); };
    if ((interest & CURL_POLL_IN) != 0) socket_.async_wait(tcp::socket::wait_read, wake);
    if ((interest & CURL_POLL_OUT) != 0) socket_.async_wait(tcp::socket::wait_write, wake);
  }

  ~SocketWatch() {
    boost::system::error_code ignored;
    socket_.release(ignored);
  }

 private:
  tcp::socket socket_;
};

}  // namespace

CurlDriver::CurlDriver() : multi_(new_multi(), &curl_multi_cleanup) {
  curl_multi_setopt(multi_.get(), CURLMOPT_SOCKETFUNCTION, &CurlDriver::on_socket);
  curl_multi_setopt(multi_.get(), CURLMOPT_SOCKETDATA, this);
}

Task<CURLcode> CurlDriver::run(CURL* transfer) {
  check(curl_multi_add_handle(multi_.get(), transfer));
  for (;;) {
    co_await wait_for_work();
    advance();
    int queued = 0;
    if (const CURLMsg* done = curl_multi_info_read(multi_.get(), &queued)) {
      co_return done->data.result;
    }
  }
}

void CurlDriver::detach(CURL* transfer) noexcept {
  curl_multi_remove_handle(multi_.get(), transfer);
}

int CurlDriver::on_socket(CURL*, curl_socket_t socket, int interest, void* self, void*) {
  auto& interests = static_cast<CurlDriver*>(self)->interests_;
  if (interest == CURL_POLL_REMOVE) {
    interests.erase(socket);
  } else {
    interests[socket] = interest;
  }
  return 0;
}

void CurlDriver::advance() {
  int running = 0;
  // A copy, because each step may change the interests. With no event named, curl looks itself.
  for (const auto& [socket, interest] : std::map(interests_)) {
    check(curl_multi_socket_action(multi_.get(), socket, 0, &running));
  }
  check(curl_multi_socket_action(multi_.get(), CURL_SOCKET_TIMEOUT, 0, &running));
}

Task<> CurlDriver::wait_for_work() {
  constexpr long kLongestWaitMs = 1000;
  long wait_ms = -1;
  check(curl_multi_timeout(multi_.get(), &wait_ms));
  if (wait_ms < 0 || wait_ms > kLongestWaitMs) wait_ms = kLongestWaitMs;

  const auto alarm = std::make_shared<asio::steady_timer>(co_await asio::this_coro::executor,
                                                          std::chrono::milliseconds(wait_ms));
  std::list<SocketWatch> watches;
  for (const auto& [socket, interest] : interests_) watches.emplace_back(socket, interest, alarm);

  boost::system::error_code ended_early;
  co_await alarm->async_wait(asio::redirect_error(asio::use_awaitable, ended_early));
  const auto cancellation = co_await asio::this_coro::cancellation_state;
  if (cancellation.cancelled() != asio::cancellation_type::none) {
    throw boost::system::system_error(asio::error::operation_aborted);
  }
}

}  // namespace vexlo::net
