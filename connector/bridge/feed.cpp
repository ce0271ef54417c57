#include "bridge/feed.hpp"

#include <vector>

namespace vexlo::bridge {

Task<> Feed::_servidor_ws(int porta) {
  return net::serve_websocket(porta, [this](auto ws) { return _cliente_conectou(std::move(ws)); });
}

Task<> Feed::_cliente_conectou(std::shared_ptr<net::WebSocketPeer> ws) {
  CLIENTES.insert(ws);
  co_await ws->ended();
  CLIENTES.erase(ws);
}

void Feed::enfileirar(const Json& pacote) {
  GRAVADOR.gravar(pacote);
  if (CLIENTES.empty()) return;

  // Nothing suspends between recording and queueing, so when broadcasts overlap every client
  // still gets the recording's order, and none waits for a stalled one.
  const auto texto = std::make_shared<const std::string>(recorder::json_text(pacote));
  for (const auto& cliente : CLIENTES) cliente->send(texto);
}

Task<> Feed::transmitir(Json pacote) {
  enfileirar(pacote);
  std::vector<std::shared_ptr<net::WebSocketPeer>> atrasados;
  for (const auto& cliente : CLIENTES) {
    if (cliente->congested()) atrasados.push_back(cliente);
  }
  for (const auto& cliente : atrasados) co_await cliente->drained();
}

void Feed::anotar_estado(std::string_view estado) {
  GRAVADOR.gravar(evento("conector_estado", nullptr, {{"estado", estado}}));
}

void Feed::anotar_espectadores(std::int64_t total) {
  GRAVADOR.gravar(evento("viewers", nullptr, {{"total", total}}));
}

}  // namespace vexlo::bridge
