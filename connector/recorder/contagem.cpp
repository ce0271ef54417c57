/*
 * Makes one pass over the recorded packets and gathers counts, totals and viewer samples. `contar`
 * first sorts the mode changes by time, then sends each usable line to `contar_pacote`, which
 * notes the user and branches on the packet type; gifts go on to `contar_presente`. Everything
 * collects in a single `Contagem`, and nothing is averaged or ranked here.
 */
#include "recorder/contagem.hpp"

#include <algorithm>
#include <stdexcept>

namespace vexlo::recorder {
namespace {

constexpr std::string_view kDesconhecido = "?";

std::vector<InicioDeModo> linha_do_tempo(const std::vector<Json>& registros) {
  std::vector<InicioDeModo> modos;
  for (const Json& registro : registros) {
    if (!registro.contains("ts")) continue;
    modos.push_back(
        {real(numero_de(registro, "ts")), texto_ou(membro(registro, "modo"), SEM_MODO)});
  }
  // Stable, so entries of the same instant keep the order they came in.
  std::ranges::stable_sort(modos, {}, &InicioDeModo::ts);
  return modos;
}

/// Tells viewers apart. As JSON text, a null id and an empty id are two viewers of their own.
std::string identidade(const Json& user) {
  const Json& id = membro(user, "id");
  // A null id is accepted, a missing one is not, which is why `contains` is asked as well.
  if (!user.contains("id") || id.is_structured()) {
    throw std::runtime_error("a gravação traz um usuário sem id: " + json_text(user));
  }
  return json_text(id);
}

void contar_presente(Contagem& contagem, const Json& pacote, std::span<const InicioDeModo> modos) {
  const Json& user = membro(pacote, "user");
  const Json& dados = membro(pacote, "data");
  const Json& avatar = membro(user, "avatar");
  const std::string uid = texto_ou(membro(user, "id"), kDesconhecido);
  const std::int64_t total = inteiro_de(dados, "total_coins");

  ++contagem.envios;
  contagem.por_doador.somar(uid, total);
  contagem.perfil[uid] = {
      .nickname = escrito_ou(membro(user, "nickname"), uid),
      .avatar = avatar.is_string() ? std::optional(avatar.get<std::string>()) : std::nullopt,
  };
  contagem.por_presente.somar(texto_ou(membro(dados, "name"), kDesconhecido), total);
  // The band follows from `coins`, not from `total_coins`, and each send counts once however many
  // coins it carries.
  contagem.por_faixa.somar(_faixa(inteiro_de(dados, "coins")), 1);
  // Without modes the instant is not read at all, so it need not be a number.
  contagem.por_modo.somar(modos.empty() ? SEM_MODO : _modo_em(modos, real(numero_de(pacote, "ts"))),
                          total);
}

void contar_pacote(Contagem& contagem, const Json& pacote, std::span<const InicioDeModo> modos) {
  const Json& type = membro(pacote, "type");
  const std::string tipo = type.is_string() ? type.get<std::string>() : "";
  const Json& dados = membro(pacote, "data");

  // A user counts as having interacted whatever the packet type, even one with no branch below.
  if (const Json& user = membro(pacote, "user"); verdadeiro(user)) {
    const std::string& quem = *contagem.interagiram.insert(identidade(user)).first;
    if (tipo == "chat") contagem.comentaristas.insert(quem);
  }

  if (tipo == "chat") {
    ++contagem.comentarios;
  } else if (tipo == "like") {
    contagem.curtidas.somar(numero_de(dados, "count", 1));
  } else if (tipo == "follow") {
    ++contagem.seguidores;
  } else if (tipo == "share") {
    ++contagem.compartilhamentos;
  } else if (tipo == "gift") {
    contar_presente(contagem, pacote, modos);
  } else if (tipo == "viewers" && verdadeiro(membro(dados, "total"))) {
    // Samples of zero are left out and so do not lower the average.
    contagem.espectadores.push_back(numero_de(dados, "total"));
  }
}

}  // namespace

Contagem contar(const Linhas& eventos, const std::vector<Json>& modos) {
  const auto ordenados = linha_do_tempo(modos);
  Contagem contagem;
  // Only the first and the last instant have to be numbers, so this one is read at the end.
  Json ultimo = {{"ts", 0}};

  eventos([&](const Json& linha) {
    if (!linha.is_object() || !verdadeiro(membro(linha, "type"))) return;
    if (contagem.vazia) contagem.inicio = numero_de(linha, "ts");
    contagem.vazia = false;
    // Kept as raw JSON: an odd instant in the middle does no harm here, because the next packet
    // replaces it.
    ultimo["ts"] = linha.value("ts", Json(0));
    contar_pacote(contagem, linha, ordenados);
  });

  contagem.fim = numero_de(ultimo, "ts");
  return contagem;
}

}  // namespace vexlo::recorder
