#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vexlo::test {

/// A blocking TCP socket on 127.0.0.1, for saying exactly the bytes that a test wants.
class Socket {
 public:
  /// Owns a port on which connections are refused until `listen` is called.
  static Socket bound(std::uint16_t port = 0);
  static Socket connected(std::uint16_t port);

  Socket(Socket&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
  ~Socket();

  std::uint16_t port() const;
  void listen();
  /// Nothing once `end_input` has been called.
  std::optional<Socket> accept();
  void end_input();
  void end_output();

  /// Whether every byte went out; false once the peer has gone.
  bool send(std::string_view bytes);
  /// Empty when the peer has closed or reset the connection.
  std::string receive_some();
  std::string receive_all();

 private:
  explicit Socket(int handle) : handle_(handle) {}

  int handle_;
};

}  // namespace vexlo::test
