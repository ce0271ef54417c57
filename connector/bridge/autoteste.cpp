#include "bridge/autoteste.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "console/output.hpp"
#include "live_client/core/client.hpp"

namespace vexlo::bridge {
namespace {

/// Checks that a message of that type, shown under `chave`, comes out of the parser as an E.
template <class E>
void conferir_evento(const char* metodo, const char* chave = "") {
  // Every type of message begins with the same header, so one payload serves for all.
  proto::WebcastSocialMessage conteudo;
  conteudo.mutable_common()->mutable_display_text()->set_key(chave);
  proto::BaseProtoMessage mensagem;
  mensagem.set_method(metodo);
  mensagem.set_payload(conteudo.SerializeAsString());

  for (const auto& event : live::_parse_webcast_response_message(nullptr, mensagem, {})) {
    if (event->type() == E::get_type()) return;
  }
  throw std::runtime_error(fmt::format("{} não vira {}", metodo, E::get_type()));
}

void conferir_eventos() {
  conferir_evento<live::CommentEvent>("WebcastChatMessage");
  conferir_evento<live::FollowEvent>("WebcastSocialMessage", "follow");
  conferir_evento<live::GiftEvent>("WebcastGiftMessage");
  conferir_evento<live::LikeEvent>("WebcastLikeMessage");
  conferir_evento<live::RoomUserSeqEvent>("WebcastRoomUserSeqMessage");
  conferir_evento<live::ShareEvent>("WebcastSocialMessage", "share");
  const live::ConnectEvent ligou("", 0);
  const live::DisconnectEvent caiu;
}

/// The web client builds the signer, and that the sign service's client.
void montar_assinatura() {
  live::TikTokHTTPClient web;
  const live::FetchSignedWebSocketRoute rota(web);
}

void montar_cliente() {
  const live::ZerEraDidiClient cliente("teste_de_pacote");
}

}  // namespace

std::vector<Conferencia> pecas_da_live_real() {
  return {{"ZerEraDidi", conferir_eventos},
          {fmt::format("assinatura ({})", sign::kComponentName), montar_assinatura},
          {"montar o cliente", montar_cliente}};
}

int _testar_importacao(const std::vector<Conferencia>& conferencias) {
  std::vector<std::string> faltando;
  for (const auto& [rotulo, conferir] : conferencias) {
    try {
      conferir();
    } catch (const std::exception& erro) {
      faltando.push_back(fmt::format("{}: {}", rotulo, erro.what()));
    }
  }

  if (faltando.empty()) {
    console::print_line("conector: todas as pecas da live real estao no pacote.");
    return 0;
  }
  console::print_line("FALTANDO no pacote do conector:");
  for (const std::string& item : faltando) console::print_line("  - " + item);
  return 1;
}

}  // namespace vexlo::bridge
