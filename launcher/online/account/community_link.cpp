#include "online/account/community_link.hpp"

#include "online/support/https_url.hpp"
#include "shell/command_error.hpp"

namespace vexlo::online {
namespace {

constexpr std::size_t kShortestInvitePath = 11;

}  // namespace

void network_open(const Services& services, std::string_view url) {
  const auto link = parse_https_url(url);
  if (!link || link->host != services.settings.invite_host ||
      link->path.size() < kShortestInvitePath) {
    throw shell::CommandError("Link do Daraz Urureza inválido.");
  }
  try {
    services.shell.open_link(link->text);
  } catch (const shell::CommandError&) {
    throw shell::CommandError("Não foi possível abrir o WhatsApp ou navegador.");
  }
}

}  // namespace vexlo::online
