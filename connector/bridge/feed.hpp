#pragma once

#include <memory>
#include <set>
#include <string_view>

#include "bridge/pacote.hpp"
#include "net/websocket_server.hpp"
#include "recorder/gravador.hpp"

namespace vexlo::bridge {

/// Where the packets of a run go: into its recording, and then to the clients of the local feed.
/// A packet that cannot be recorded is not sent, and the error reaches the caller.
class Feed {
 public:
  explicit Feed(recorder::Gravador& gravador) : GRAVADOR(gravador) {}

  /// Serves the feed on 127.0.0.1 until cancelled.
  Task<> _servidor_ws(int porta);

  /// Records a packet and queues it for every client.
  void enfileirar(const Json& pacote);

  /// The same, and then waits for any client that has fallen behind.
  Task<> transmitir(Json pacote);

  /// The connection's state and the viewer count go to the recording only.
  void anotar_estado(std::string_view estado);
  void anotar_espectadores(std::int64_t total);

 private:
  Task<> _cliente_conectou(std::shared_ptr<net::WebSocketPeer> ws);

  recorder::Gravador& GRAVADOR;
  std::set<std::shared_ptr<net::WebSocketPeer>> CLIENTES;
};

}  // namespace vexlo::bridge
