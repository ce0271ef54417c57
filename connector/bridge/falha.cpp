#include "bridge/falha.hpp"

#include <fmt/format.h>

#include "bridge/canais.hpp"
#include "net/text.hpp"

namespace vexlo::bridge {
namespace {

constexpr int kCaracteresDaRestricao = 200;
constexpr int kCaracteresDoErro = 300;

bool contem(std::string_view texto, std::string_view trecho) {
  return texto.find(trecho) != std::string_view::npos;
}

/// The first characters, not bytes, of a text that may quote a server.
std::string inicio(std::string_view texto, int caracteres) {
  // For a text, fmt's precision counts code points.
  return fmt::format("{:.{}}", net::to_valid_utf8(texto), caracteres);
}

}  // namespace

Diagnostico classificar_falha(std::string_view handle, std::string_view nome,
                              std::string_view texto) {
  const std::string msg = net::lower_case(texto);
  if (contem(nome, "UserNotFound")) {
    return {{fmt::format("não achei @{} no TikTok (ou a conta nunca fez live).", handle)},
            estado::usuario_nao_encontrado};
  }
  if (contem(nome, "UserOfflineError") || contem(msg, "offline")) {
    return {{fmt::format("@{} não está ao vivo agora.", handle),
             "verifique se o TikTok está aberto e a live ativa."},
            estado::live_offline};
  }
  if (contem(nome, "AgeRestricted")) {
    return {{fmt::format("live de @{} tem restrição de idade ({}).", handle,
                         inicio(texto, kCaracteresDaRestricao)),
             "o TikTok não permite conectar sem login nela."},
            estado::restrito};
  }
  if (contem(nome, "InvalidRoom") || contem(msg, "room_id")) {
    return {{fmt::format("sala da live de @{} não encontrada.", handle),
             "confira o @ (sem o @) e se a live está no ar."},
            estado::live_offline};
  }
  if (contem(nome, "SignatureRateLimit") || contem(msg, "rate") || contem(msg, "limit")) {
    return {.linhas = {"TikTok pediu pra esperar (rate limit)."}, .sem_detalhes = true};
  }
  if (contem(msg, "connect") || contem(msg, "timeout") || contem(msg, "network")) {
    return {.linhas = {"problema de rede ao conectar."}, .sem_detalhes = true};
  }
  return {{fmt::format("erro ao conectar: {}: {}", nome, inicio(texto, kCaracteresDoErro))}};
}

}  // namespace vexlo::bridge
