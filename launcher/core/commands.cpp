#include "core/commands.hpp"

#include <nlohmann/json.hpp>

#include "core/game_windows.hpp"
#include "online/account/community_link.hpp"
#include "online/account/gateway.hpp"

namespace vexlo::core {
namespace {

using online::Json;
using Record = nlohmann::ordered_json;

constexpr auto kNull = "null";

Parameter text(const char* key) {
  return {key, Parameter::Type::kText};
}

Parameter flag(const char* key) {
  return {key, Parameter::Type::kFlag};
}

std::string to_text(const ConnectorStatus& status) {
  const Record record = {{"running", status.running},
                         {"port", status.port},
                         {"log", status.log},
                         {"games", status.games}};
  // Bytes of the log that are not UTF-8 become U+FFFD.
  return record.dump(-1, ' ', false, Record::error_handler_t::replace);
}

std::string to_text(const online::UpdateSummary& summary) {
  const Record record = {{"versao", summary.versao},     {"atual", summary.atual},
                         {"notas", summary.notas},       {"obrigatoria", summary.obrigatoria},
                         {"arquivos", summary.arquivos}, {"bytes", summary.bytes}};
  return record.dump();
}

void add_connector_commands(CommandTable& table, Runtime& runtime) {
  table["connector_start"] = {
      Lane::kInline, {text("user"), flag("mock"), text("game")}, [&](const Json& given) {
        runtime.connector_start(given["user"], given["mock"]);
        return kNull;
      }};
  table["connector_stop"] = {Lane::kInline, {}, [&](const Json&) {
                               runtime.stop_connector();
                               return kNull;
                             }};
  table["connector_status"] = {
      Lane::kInline, {}, [&](const Json&) { return to_text(runtime.connector_status()); }};
  table["logs_open"] = {Lane::kInline, {}, [&](const Json&) {
                          runtime.logs_open();
                          return kNull;
                        }};
}

void add_game_commands(CommandTable& table, shell::Shell& shell,
                       const online::GameUpdates& content) {
  table["game_open"] = {Lane::kInline, {text("id"), flag("demo")}, [&](const Json& given) {
                          game_open(shell, content, given["id"], given["demo"]);
                          return kNull;
                        }};
  table["game_config"] = {Lane::kInline, {text("id"), flag("advanced")}, [&](const Json& given) {
                            game_config(shell, given["id"], given["advanced"]);
                            return kNull;
                          }};
}

void add_account_commands(CommandTable& table, const online::Services& services,
                          online::Account& account) {
  table["account_auth"] = {Lane::kAccount,
                           {flag("register"), text("name"), text("email"), text("phone"),
                            text("referralCode"), text("password"), text("confirmation")},
                           [&](const Json& given) {
                             const online::Credentials credentials{
                                 .name = given["name"],
                                 .email = given["email"],
                                 .phone = given["phone"],
                                 .referral_code = given["referralCode"],
                                 .password = given["password"],
                                 .confirmation = given["confirmation"]};
                             return account.account_auth(given["register"], credentials).dump();
                           }};
  table["account_state"] = {
      Lane::kAccount, {}, [&](const Json&) { return account.account_state().dump(); }};
  table["account_logout"] = {Lane::kAccount, {}, [&](const Json&) {
                               account.account_logout();
                               return kNull;
                             }};
  table["shop_request"] = {
      Lane::kTask, {text("action"), {"payload", Parameter::Type::kAny}}, [&](const Json& given) {
        const std::string action = given["action"];
        return online::shop_request(services, account, action, given["payload"]).dump();
      }};
  table["network_open"] = {Lane::kInline, {text("url")}, [&](const Json& given) {
                             online::network_open(services, given["url"].get<std::string>());
                             return kNull;
                           }};
}

void add_update_commands(CommandTable& table, Records& records) {
  table["conferir_atualizacao"] = {Lane::kTask, {}, [&](const Json&) {
                                     const auto summary = online::conferir_atualizacao(
                                         records.services, records.updates);
                                     return summary ? to_text(*summary) : kNull;
                                   }};
  table["instalar_atualizacao"] = {Lane::kTask, {}, [&](const Json&) {
                                     online::install_update(records.services, records.updates);
                                     return kNull;
                                   }};
  table["app_update_run"] = {Lane::kTask, {}, [&](const Json&) -> Answer {
                               const auto outcome = records.updater.app_update_run();
                               if (outcome == online::AppUpdater::Outcome::kHandedOver)
                                 return std::nullopt;
                               return R"({"status":"current"})";
                             }};
}

}  // namespace

CommandTable launcher_commands(Records& records) {
  CommandTable table;
  add_connector_commands(table, records.runtime);
  add_game_commands(table, records.services.shell, records.updates);
  add_account_commands(table, records.services, records.account);
  add_update_commands(table, records);
  return table;
}

}  // namespace vexlo::core
