#include "online/account/gateway.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "online/account/api.hpp"
#include "shell/command_error.hpp"

namespace vexlo::online {
namespace {

using shell::CommandError;

struct Action {
  std::string_view name;
  Method method;
  std::string_view endpoint;
};

constexpr Action kActions[] = {
    {"support_list", Method::kGet, "support/tickets"},
    {"support_create", Method::kPost, "support/tickets"},
    {"support_show", Method::kGet, "support/tickets/{id}"},
    {"support_reply", Method::kPost, "support/tickets/{id}/reply"},
    {"support_attachment", Method::kGet, "support/tickets/{id}/attachments/{message_id}"},
    {"affiliate", Method::kGet, "affiliate"},
    {"affiliate_apply", Method::kPost, "affiliate/apply"},
    {"affiliate_payout", Method::kPost, "affiliate/payout"},
    {"metrics", Method::kPost, "metrics/sessions"},
};

/// Fills the endpoint's "{name}", if it has one. Only a whole number may enter the path.
void fill_number(std::string& endpoint, const Json& payload, const std::string& name,
                 const char* refusal) {
  const auto placeholder = "{" + name + "}";
  const auto position = endpoint.find(placeholder);
  if (position == std::string::npos) return;
  const Json& number = member(payload, name);
  if (!number.is_number_unsigned()) throw CommandError(refusal);
  endpoint.replace(position, placeholder.size(), number.dump());
}

}  // namespace

Json shop_request(const Services& services, const Account& account, std::string_view action,
                  const Json& payload) {
  const auto token = account.token();
  if (token.empty()) throw CommandError("Entre na sua conta para acessar a loja.");
  const auto* found = std::ranges::find(kActions, action, &Action::name);
  if (found == std::end(kActions)) throw CommandError("Operação da loja inválida.");

  std::string endpoint(found->endpoint);
  fill_number(endpoint, payload, "id", "Chamado inválido.");
  fill_number(endpoint, payload, "message_id", "Anexo inválido.");
  return api_request(services, endpoint, found->method, token, payload);
}

}  // namespace vexlo::online
