#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vexlo::net {

/// An error that knows its class name, by which the live session tells failures apart.
class NamedError : public std::runtime_error {
 public:
  /// `class_name` must outlive the error; pass a literal.
  NamedError(std::string_view class_name, const std::string& message)
      : std::runtime_error(message), class_name_(class_name) {}

  std::string_view class_name() const noexcept { return class_name_; }

  /// An earlier failure that led to this one, for an error that is already in flight.
  const std::exception_ptr& cause() const noexcept { return cause_; }
  void set_cause(std::exception_ptr cause) noexcept { cause_ = std::move(cause); }

 private:
  std::string_view class_name_;
  std::exception_ptr cause_;
};

/// The class name of any error, without namespaces.
std::string error_name(const std::exception& error);

/// A failure on the wire. Failures are also classified by the words in their message, so each
/// kind brings its own word, and `detail` must never hold an address.
class TransportError : public NamedError {
 protected:
  using NamedError::NamedError;
};

/// No connection came about: name resolution, refusal, proxy or TLS handshake.
class ConnectError : public TransportError {
 public:
  explicit ConnectError(const std::string& detail)
      : TransportError("ConnectError", "could not connect: " + detail) {}
};

class TimeoutError : public TransportError {
 public:
  explicit TimeoutError(const std::string& detail)
      : TransportError("TimeoutError", "timeout: " + detail) {}
};

/// An established connection broke or carried something unusable.
class NetworkError : public TransportError {
 public:
  explicit NetworkError(const std::string& detail)
      : TransportError("NetworkError", "network error: " + detail) {}
};

}  // namespace vexlo::net
