/* global Doadores, Lados, Pacotes, Placar */
/* exported Urna */

/** The rules of the vote: one coin is one vote. They know nothing of the page. */
class Urna {
  /** The gift configurator's choices, in the order of their indexes. */
  static ESCOLHAS = ["Voto", "Voto em massa"];
  static VOTO = 0;
  static VOTO_EM_MASSA = 1;

  numero = 0;
  serie = [0, 0];

  constructor(config, candidatos) {
    this.config = config;
    this.lados = new Lados(candidatos, config);
    this.novaRodada();
  }

  novaRodada() {
    this.numero++;
    this.votos = [0, 0];
    this.doadores = [new Doadores("votos"), new Doadores("votos")];
    this.lider = -1;
    this.lados.novaRodada();
  }

  /** The happenings that a live packet causes. */
  receber(pacote) {
    const agora = pacote.agora ?? Date.now();
    const jogo = { agora, faixa: this.config.faixa, pontosDoLado: (lado) => this.votos[lado] };
    return Pacotes.entregar(pacote, this.lados, jogo).flatMap((acontecido) =>
      acontecido.tipo === "entrada" ? this.votar(acontecido, agora) : acontecido,
    );
  }

  votar({ fonte, lado, quem, pontos, presente, quantidade, liberado, faixa }, agora) {
    const pago = fonte === "presente";
    this.votos[lado] += pontos;
    if (pago) this.doadores[lado].somar(quem, pontos, agora);
    // The streamer's choice for the gift wins over its price.
    const grande =
      faixa === Urna.VOTO_EM_MASSA || (faixa !== Urna.VOTO && pontos >= this.config.massa);
    const voto = { lado, quem, votos: pontos, presente, quantidade, liberado, fonte };
    return [{ tipo: "voto", ...voto, massa: pago && grande }, ...this.#conferirLider(quem)];
  }

  total() {
    return this.votos[0] + this.votos[1];
  }

  liderAgora() {
    return Placar.lider(this.votos);
  }

  porcentagens() {
    return Placar.porcentagens(this.votos);
  }

  top(lado, n = 3) {
    return this.doadores[lado].top(n);
  }

  fimDoTempo(prorrogacoes = 0) {
    return Placar.fimDoTempo(this.votos, prorrogacoes, this.config.rodada.prorrogacoesMax);
  }

  /** Gives the round to its leader, if any, and returns the result. */
  encerrar() {
    const vencedor = this.liderAgora();
    if (vencedor >= 0) this.serie[vencedor]++;
    return {
      vencedor,
      votos: [...this.votos],
      porcentagens: this.porcentagens(),
      mvp: (vencedor >= 0 && this.top(vencedor, 1)[0]) || null,
      numero: this.numero,
      serie: [...this.serie],
    };
  }

  /** A tie keeps the recorded leader, so drawing level and pulling away again is no turn. */
  #conferirLider(quem) {
    const lado = this.liderAgora();
    if (lado < 0 || lado === this.lider) return [];
    const virou = this.lider >= 0 && this.total() >= this.config.viradaMinima;
    this.lider = lado;
    return virou ? [{ tipo: "virada", lado, quem }] : [];
  }
}
