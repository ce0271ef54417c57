#include "online/account/api.hpp"

#include <nlohmann/json.hpp>

#include "online/support/http.hpp"
#include "shell/command_error.hpp"

namespace vexlo::online {
namespace {

using shell::CommandError;

constexpr std::chrono::seconds kTimeout{10};
constexpr std::chrono::seconds kUploadTimeout{30};
constexpr std::size_t kMaxReplySize = 16 * 1024 * 1024;
constexpr int kUnauthorized = 401;

std::optional<Json> read_document(HttpResponse& response) try {
  const auto body = response.read_all(kMaxReplySize);
  return body ? parse_json(*body) : std::nullopt;
} catch (const HttpError&) {
  return std::nullopt;
}

std::string refusal_text(const Json& reply) {
  if (const Json& errors = member(reply, "errors"); errors.is_object() && !errors.empty()) {
    const Json& texts = errors.front();
    if (texts.is_array() && !texts.empty() && texts[0].is_string()) {
      return texts[0].get<std::string>();
    }
  }
  const Json& message = member(reply, "message");
  return message.is_string() ? message.get<std::string>() : "Não foi possível validar sua conta.";
}

Json read_reply(HttpResponse response) {
  if (response.status() == kUnauthorized) throw CommandError(std::string(kAuthRequired));
  auto reply = read_document(response);
  if (!reply) {
    throw CommandError("Resposta inválida do servidor. Confira a atualização do backend.");
  }
  if (!response.ok()) throw CommandError(refusal_text(*reply));
  return std::move(*reply);
}

}  // namespace

std::chrono::seconds api_timeout(std::string_view endpoint, Method method) {
  // A ticket or a reply to one can carry a screenshot.
  const bool upload = method == Method::kPost && endpoint.starts_with("support/tickets");
  return upload ? kUploadTimeout : kTimeout;
}

Json api_request(const Services& services, const std::string& endpoint, Method method,
                 const std::string& token, const Json& body) try {
  HttpRequest request{.url = services.settings.api_base_url + "/" + endpoint,
                      .timeout = api_timeout(endpoint, method),
                      .headers = {"Accept: application/json"}};
  if (!token.empty()) request.headers.push_back("Authorization: Bearer " + token);
  if (method == Method::kPost) {
    request.headers.emplace_back("Content-Type: application/json");
    request.body = body.dump();
  }
  HttpClient client(services.shutdown);
  return read_reply(client.send(request));
} catch (const HttpError&) {
  throw CommandError("Sem conexão com o servidor Vexlo.");
}

}  // namespace vexlo::online
