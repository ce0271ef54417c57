#pragma once

#include <mutex>
#include <string>

#include "online/services.hpp"
#include "online/support/json.hpp"

namespace vexlo::online {

struct Credentials {
  std::string name;
  std::string email;
  std::string phone;
  std::string referral_code;
  std::string password;
  std::string confirmation;
};

/// The streamer's session. It lives in memory only, and its token never reaches a page.
/// Each operation holds the lock across its requests, so they take effect one after the other.
class Account {
 public:
  explicit Account(const Services& services) : services_(services) {}

  /// The server's current account state, or the signed-out one.
  Json account_state();

  /// Signs in or registers, and answers the account state. A refusal keeps the former session.
  Json account_auth(bool registering, const Credentials& credentials);

  /// Ends the session here, with its games and its connector, and only then tells the server.
  void account_logout();

  /// Empty when signed out.
  std::string token() const;

 private:
  static Json logged_out_state();
  Json refresh_account();

  const Services& services_;
  mutable std::mutex mutex_;
  std::string token_;
};

}  // namespace vexlo::online
