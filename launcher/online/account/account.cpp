#include "online/account/account.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "online/account/api.hpp"
#include "shell/command_error.hpp"
#include "shell/labels.hpp"

namespace vexlo::online {

using shell::CommandError;

Json Account::account_state() {
  const std::scoped_lock lock(mutex_);
  return refresh_account();
}

Json Account::account_auth(bool registering, const Credentials& credentials) {
  const std::scoped_lock lock(mutex_);
  const Json body = {
      {"email", credentials.email},       {"name", credentials.name},
      {"password", credentials.password}, {"password_confirmation", credentials.confirmation},
      {"phone", credentials.phone},       {"referral_code", credentials.referral_code}};
  const Json reply =
      api_request(services_, registering ? "register" : "login", Method::kPost, "", body);
  const Json& token = member(reply, "token");
  if (!token.is_string()) throw CommandError("Sessão inválida.");
  token_ = token.get<std::string>();
  return refresh_account();
}

void Account::account_logout() {
  const std::scoped_lock lock(mutex_);
  const auto token = std::exchange(token_, {});
  shell::close_game_windows(services_.shell);
  services_.live.stop_connector();
  try {
    api_request(services_, "logout", Method::kPost, token, Json::object());
  } catch (const std::exception&) {
    // Signing out never depends on the server.
  }
}

std::string Account::token() const {
  const std::scoped_lock lock(mutex_);
  return token_;
}

Json Account::logged_out_state() {
  return {{"logado", false}};
}

Json Account::refresh_account() {
  if (token_.empty()) return logged_out_state();
  try {
    return api_request(services_, "account", Method::kGet, token_, Json::object());
  } catch (const CommandError& failure) {
    if (failure.what() != kAuthRequired) throw;
    token_.clear();
    return logged_out_state();
  }
}

}  // namespace vexlo::online
