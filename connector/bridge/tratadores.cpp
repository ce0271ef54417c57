#include "bridge/tratadores.hpp"

#include <memory>

#include "live_client/core/emitter.hpp"

namespace vexlo::bridge {
namespace {

struct Sessao {
  std::string handle;
  Canais canais;
};

std::optional<std::string> _extrair_avatar(const proto::ExtendedUser& user) {
  const auto& enderecos = user->avatar_thumb().url_list();
  if (enderecos.empty()) return std::nullopt;
  return enderecos[0];
}

Json user_de(const auto& event) {
  const std::optional<proto::ExtendedUser> user = event.user();
  if (!user) return nullptr;
  const proto::User& campos = user->message();
  const std::string numero = campos.id() == 0 ? "" : std::to_string(campos.id());
  return _usuario(user->unique_id().value_or(numero), campos.nickname(), _extrair_avatar(*user));
}

/// TikTok leaves out a count of one.
std::int64_t um_se_ausente(std::int64_t count) {
  return count == 0 ? 1 : count;
}

Task<> _ao_conectar(const Sessao& sessao, const live::ConnectEvent&) {
  sessao.canais.informar("ligado na live de @" + sessao.handle);
  sessao.canais.anotar(estado::conectado);
  co_await sessao.canais.emitir(
      evento("bridge_status", nullptr, {{"mode", "live"}, {"tiktok_user", sessao.handle}}));
}

Task<> _ao_desconectar(const Sessao& sessao, const live::DisconnectEvent&) {
  sessao.canais.informar("a live caiu — tentando religar sozinho...");
  sessao.canais.anotar(estado::religando);
  co_return;
}

Task<> _ao_comentar(const Sessao& sessao, const live::CommentEvent& event) {
  co_await sessao.canais.emitir(evento("chat", user_de(event), {{"text", event.comment()}}));
}

Task<> _ao_presente(const Sessao& sessao, const live::GiftEvent& event) {
  // A combo arrives as many events; only the last one carries the final count.
  if (event.streaking()) co_return;
  const proto::Gift& gift = event->gift();
  co_await sessao.canais.emitir(evento_presente(
      user_de(event), gift.name(), um_se_ausente(event->repeat_count()), gift.diamond_count()));
}

Task<> _ao_curtir(const Sessao& sessao, const live::LikeEvent& event) {
  co_await sessao.canais.emitir(
      evento("like", user_de(event),
             {{"count", um_se_ausente(event->count())}, {"total", event->total()}}));
}

Task<> _ao_seguir(const Sessao& sessao, const live::FollowEvent& event) {
  co_await sessao.canais.emitir(evento("follow", user_de(event)));
}

Task<> _ao_compartilhar(const Sessao& sessao, const live::ShareEvent& event) {
  co_await sessao.canais.emitir(evento("share", user_de(event)));
}

Task<> _ao_contar_espectadores(const Sessao& sessao, const live::RoomUserSeqEvent& event) {
  sessao.canais.anotar_espectadores(event->total());
  co_return;
}

}  // namespace

void registrar_tratadores(live::EventEmitter& cliente, const std::string& handle,
                          const Canais& canais) {
  // Shared, because a handler that waits for its sink can outlive its session. All are
  // coroutines, so that an error of the recording costs one event and not the connection.
  const auto sessao = std::make_shared<const Sessao>(Sessao{handle, canais});
  const auto registrar = [&]<class E>(Task<> (*tratador)(const Sessao&, const E&)) {
    cliente.on<E>([sessao, tratador](const E& event) { return tratador(*sessao, event); });
  };
  registrar(_ao_conectar);
  registrar(_ao_desconectar);
  registrar(_ao_comentar);
  registrar(_ao_presente);
  registrar(_ao_curtir);
  registrar(_ao_seguir);
  registrar(_ao_compartilhar);
  registrar(_ao_contar_espectadores);
}

}  // namespace vexlo::bridge
