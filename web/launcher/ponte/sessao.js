/* global Contagem, Feed, Historico, Metricas, VexloAccount */
/* exported Sessao */

/** One run of the connector as the page follows it, from its start to its stored record. */
class Sessao {
  static MIN_DURACAO_S = 10;
  static ESPECTADOR_SIMULADO = /^mock\d+$/;

  contagem = new Contagem();
  tiktokState = "conectando";
  feed = new Feed({
    aoReceber: (pacote) => this.#receber(pacote),
    // Back on the feed, the live is where it was at the start: waiting for its first packet.
    aoAbrir: () => {
      if (this.tiktokState === "religando") this.tiktokState = "conectando";
    },
    aoCair: () => (this.tiktokState = "religando"),
  });
  #record;

  /** `mode` is "live", or "teste" for the simulated audience. */
  constructor(mode, jogo) {
    this.mode = mode;
    this.#record = {
      id_live: crypto.randomUUID(),
      owner: VexloAccount.currentUserId(),
      jogo,
      inicio: Date.now() / 1000,
    };
    this.feed.ligar();
  }

  #receber(pacote) {
    const aoVivo = this.mode === "live";
    if (pacote.type === "conector_estado") {
      this.tiktokState = String(pacote.data?.estado ?? "desconhecido");
    } else if (pacote.type === "bridge_status") {
      // A simulator holds the port: nothing it sends belongs in a real live's numbers.
      if (aoVivo && pacote.data?.mode === "mock") this.feed.desligar();
    } else if (!aoVivo || !Sessao.ESPECTADOR_SIMULADO.test(pacote.user?.id)) {
      const contou = this.contagem.contar(pacote, Date.now());
      if (contou && aoVivo) this.tiktokState = "conectado";
    }
  }

  encerrar() {
    this.feed.desligar();
    const fim = Date.now() / 1000;
    const duracao_s = fim - this.#record.inicio;
    if (this.mode !== "live" || duracao_s < Sessao.MIN_DURACAO_S) return;

    const live = { ...this.#record, fim, duracao_s, ...this.contagem.totais() };
    Historico.guardar(live);
    if (live.owner != null) Metricas.enfileirar(live);
  }
}
