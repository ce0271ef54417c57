#include "core/port_probe.hpp"

#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace vexlo::core {

bool port_answers(std::uint16_t port, std::chrono::milliseconds timeout) {
  namespace asio = boost::asio;
  asio::io_context loop;
  asio::ip::tcp::socket socket(loop);
  bool answered = false;
  socket.async_connect({asio::ip::address_v4::loopback(), port},
                       [&answered](boost::system::error_code error) { answered = !error; });
  loop.run_for(timeout);
  return answered;
}

}  // namespace vexlo::core
