#include "core/commands.hpp"

#include <nlohmann/json.hpp>

#include "core/game_windows.hpp"
#include "online/account/community_link.hpp"
#include "online/account/gateway.hpp"

namespace vexlo::core {
namespace {

using online::Json;

/// Writes its members in the order given.
using Record = nlohmann::ordered_json;

constexpr auto kNull = "null";

namespace body {

Answer connector_start(Records& records, const Json& given) {
  records.runtime.connector_start(given["user"], given["mock"]);
  return kNull;
}

Answer connector_stop(Records& records, const Json&) {
  records.runtime.stop_connector();
  return kNull;
}

Answer connector_status(Records& records, const Json&) {
  const auto status = records.runtime.connector_status();
  const Record record = {{"running", status.running},
                         {"port", status.port},
                         {"log", status.log},
                         {"games", status.games}};
  // Bytes of the log that are not UTF-8 become U+FFFD.
  return record.dump(-1, ' ', false, Record::error_handler_t::replace);
}

Answer logs_open(Records& records, const Json&) {
  records.runtime.logs_open();
  return kNull;
}

Answer game_open(Records& records, const Json& given) {
  core::game_open(records.services.shell, records.updates, records.runtime.feed_port(), given["id"],
                  given["demo"]);
  return kNull;
}

Answer game_config(Records& records, const Json& given) {
  core::game_config(records.services.shell, given["id"], given["advanced"]);
  return kNull;
}

Answer network_open(Records& records, const Json& given) {
  online::network_open(records.services, given["url"].get<std::string>());
  return kNull;
}

Answer account_auth(Records& records, const Json& given) {
  const online::Credentials credentials{.name = given["name"],
                                        .email = given["email"],
                                        .phone = given["phone"],
                                        .referral_code = given["referralCode"],
                                        .password = given["password"],
                                        .confirmation = given["confirmation"]};
  return records.account.account_auth(given["register"], credentials).dump();
}

Answer account_state(Records& records, const Json&) {
  return records.account.account_state().dump();
}

Answer account_logout(Records& records, const Json&) {
  records.account.account_logout();
  return kNull;
}

Answer shop_request(Records& records, const Json& given) {
  const std::string action = given["action"];
  return online::shop_request(records.services, records.account, action, given["payload"]).dump();
}

Answer conferir_atualizacao(Records& records, const Json&) {
  const auto summary = online::conferir_atualizacao(records.services, records.updates);
  if (!summary) return kNull;
  const Record record = {{"versao", summary->versao},     {"atual", summary->atual},
                         {"notas", summary->notas},       {"obrigatoria", summary->obrigatoria},
                         {"arquivos", summary->arquivos}, {"bytes", summary->bytes}};
  return record.dump();
}

Answer instalar_atualizacao(Records& records, const Json&) {
  online::install_update(records.services, records.updates);
  return kNull;
}

Answer app_update_run(Records& records, const Json&) {
  const bool closing = records.updater.app_update_run() == online::AppUpdater::Outcome::kHandedOver;
  return closing ? Answer() : R"({"status":"current"})";
}

}  // namespace body

Parameter text(const char* key) {
  return {key, Parameter::Type::kText};
}

Parameter flag(const char* key) {
  return {key, Parameter::Type::kFlag};
}

Parameter any(const char* key) {
  return {key, Parameter::Type::kAny};
}

}  // namespace

CommandTable launcher_commands(Records& records) {
  CommandTable table;
  const auto add = [&](const char* name, Lane lane, Answer (*run)(Records&, const Json&),
                       std::vector<Parameter> parameters = {}) {
    table[name] = {lane, std::move(parameters), std::bind_front(run, std::ref(records))};
  };
  using enum Lane;
  add("connector_start", kInline, body::connector_start,
      {text("user"), flag("mock"), text("game")});
  add("connector_stop", kInline, body::connector_stop);
  add("connector_status", kInline, body::connector_status);
  add("logs_open", kInline, body::logs_open);
  add("game_open", kInline, body::game_open, {text("id"), flag("demo")});
  add("game_config", kInline, body::game_config, {text("id"), flag("advanced")});
  add("network_open", kInline, body::network_open, {text("url")});
  add("account_auth", kAccount, body::account_auth,
      {flag("register"), text("name"), text("email"), text("phone"), text("referralCode"),
       text("password"), text("confirmation")});
  add("account_state", kAccount, body::account_state);
  add("account_logout", kAccount, body::account_logout);
  add("shop_request", kTask, body::shop_request, {text("action"), any("payload")});
  add("conferir_atualizacao", kTask, body::conferir_atualizacao);
  add("instalar_atualizacao", kTask, body::instalar_atualizacao);
  add("app_update_run", kTask, body::app_update_run);
  return table;
}

}  // namespace vexlo::core
