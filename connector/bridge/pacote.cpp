#include "bridge/pacote.hpp"

#include <chrono>

namespace vexlo::bridge {
namespace {

/// An object with room for its members: one that grows copies all it already holds.
Json objeto(std::size_t membros) {
  Json novo = Json::object();
  novo.get_ref<Json::object_t&>().reserve(membros);
  return novo;
}

}  // namespace

Json _usuario(const std::string& uid, const std::string& nick,
              const std::optional<std::string>& foto) {
  const std::string& nome = nick.empty() ? uid : nick;
  Json user = objeto(3);
  user["id"] = uid;
  user["nickname"] = nome.empty() ? "anônimo" : nome;
  user["avatar"] = foto ? Json(*foto) : Json();
  return user;
}

Json evento(std::string_view tipo, Json user, Json dados) {
  Json pacote = objeto(4);
  pacote["type"] = tipo;
  pacote["ts"] = Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
  pacote["user"] = std::move(user);
  pacote["data"] = std::move(dados);
  return pacote;
}

Json evento_presente(Json user, std::string_view name, std::int64_t count, std::int64_t coins) {
  return evento(
      "gift", std::move(user),
      {{"name", name}, {"count", count}, {"coins", coins}, {"total_coins", coins * count}});
}

}  // namespace vexlo::bridge
