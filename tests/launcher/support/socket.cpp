/*
 * Wraps blocking IPv4 loopback sockets in an owner that closes its handle. A bound socket yields
 * accepted ones after listen, and end_input releases a thread waiting in accept.
 */
#include "launcher/support/socket.hpp"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "shell/command_error.hpp"

namespace vexlo::test {
namespace {

int open_socket(int (*attach)(int, const sockaddr*, socklen_t), std::uint16_t port) {
  // SOCK_CLOEXEC keeps a program started by the test from inheriting the handle and holding the
  // connection open.
  const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  if (attach(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    shell::throw_last_os_error();
  }
  return handle;
}

}  // namespace

Socket Socket::bound(std::uint16_t port) {
  return Socket(open_socket(bind, port));
}

Socket Socket::connected(std::uint16_t port) {
  return Socket(open_socket(connect, port));
}

Socket::~Socket() {
  if (handle_ >= 0) close(handle_);
}

std::uint16_t Socket::port() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  // With port 0 bind lets the system choose, so the real number is read back here.
  getsockname(handle_, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

void Socket::listen() {
  ::listen(handle_, SOMAXCONN);
}

std::optional<Socket> Socket::accept() {
  const int handle = accept4(handle_, nullptr, nullptr, SOCK_CLOEXEC);
  if (handle < 0) return std::nullopt;
  return Socket(handle);
}

void Socket::end_input() {
  shutdown(handle_, SHUT_RD);
}

void Socket::end_output() {
  shutdown(handle_, SHUT_WR);
}

bool Socket::send(std::string_view bytes) {
  // MSG_NOSIGNAL makes writing to a departed peer a failed send, where SIGPIPE would end the
  // process.
  return ::send(handle_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
         static_cast<ssize_t>(bytes.size());
}

std::string Socket::receive_some() {
  char buffer[64 * 1024];
  const auto size = recv(handle_, buffer, sizeof buffer, 0);
  // End of input (0) and an error (-1) both give an empty string, which ends receive_all.
  return size > 0 ? std::string(buffer, size) : "";
}

std::string Socket::receive_all() {
  std::string bytes;
  for (auto piece = receive_some(); !piece.empty(); piece = receive_some()) bytes += piece;
  return bytes;
}

}  // namespace vexlo::test
