#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "net/error.hpp"
#include "net/task.hpp"

namespace vexlo::live {

inline constexpr std::string_view PACKAGE_VERSION = "7.0.1";

/// The texts of an error, which its message joins with blanks.
using Texts = std::vector<std::string>;

/// The base of the client's errors. The live session classifies them by class name and by words in
/// the message, so both are part of the interface. A cause is attached by `std::throw_with_nested`.
class ZerEraDidiError : public net::NamedError {
 public:
  template <std::convertible_to<std::string>... Text>
  explicit ZerEraDidiError(const Text&... texts)
      : ZerEraDidiError("ZerEraDidiError", Texts{std::string(texts)...}) {}

 protected:
  ZerEraDidiError(std::string_view class_name, const Texts& texts);
};

/// A text literal as a template argument.
template <std::size_t Size>
struct ClassName {
  constexpr ClassName(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
  char text[Size]{};
};

/// An error with nothing of its own but its name.
template <ClassName Name>
class ClientError : public ZerEraDidiError {
 public:
  template <std::convertible_to<std::string>... Text>
  explicit ClientError(const Text&... texts)
      : ZerEraDidiError(Name.text, Texts{std::string(texts)...}) {}
};

using AlreadyConnectedError = ClientError<"AlreadyConnectedError">;
using UserOfflineError = ClientError<"UserOfflineError">;
using AgeRestrictedError = ClientError<"AgeRestrictedError">;
using InitialCursorMissingError = ClientError<"InitialCursorMissingError">;
using WebsocketURLMissingError = ClientError<"WebsocketURLMissingError">;
using WebcastBlockedError = ClientError<"WebcastBlockedError">;
using WebcastBlocked200Error = WebcastBlockedError;

class UserNotFoundError : public ClientError<"UserNotFoundError"> {
 public:
  template <std::convertible_to<std::string>... Text>
  explicit UserNotFoundError(std::string unique_id, const Text&... texts)
      : ClientError(texts...), unique_id_(std::move(unique_id)) {}

  /// Empty when whoever raised the error did not know it.
  const std::string& unique_id() const { return unique_id_; }

 private:
  std::string unique_id_;
};

/// Inside a handler of `caught`: throws `error` with `caught` as its cause. A cancellation is no
/// failure and goes on as it is.
template <class Error>
[[noreturn]] void rethrow_as(const std::exception& caught, const Error& error) {
  if (is_cancellation(caught)) throw;
  std::throw_with_nested(error);
}

}  // namespace vexlo::live
