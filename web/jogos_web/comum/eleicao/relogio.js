/* exported RelogioDaRodada */

/** The clock of a game played in timed rounds, with its pause, overtimes and final countdown. */
class RelogioDaRodada {
  static PERIODO_MS = 100;
  /** A little over 10 s, so that a clock read every 100 ms still shows the 10. */
  static SEGUNDOS_FINAIS = 10.05;
  static PRORROGACAO_PADRAO = 20;

  fimEm = 0;
  /** The ms that were left when the clock was paused; null while it runs. */
  pausadoCom = null;
  prorrogacoes = 0;
  ultimoSegundo = null;

  /** `rodada` has `segundos` and `prorrogacao`; `agora` gives monotonic ms. */
  constructor(rodada, agora = () => performance.now()) {
    this.rodada = rodada;
    this.agora = agora;
  }

  get pausado() {
    return this.pausadoCom !== null;
  }

  get prorrogacao() {
    return this.prorrogacoes > 0;
  }

  /** Seconds left. */
  restante() {
    return Math.max(0, this.pausadoCom ?? this.fimEm - this.agora()) / 1000;
  }

  /** Starts a new stretch, out of overtime. A paused clock stays paused, holding the new time. */
  marcar(segundos = this.rodada.segundos) {
    this.fimEm = this.agora() + segundos * 1000;
    if (this.pausado) this.pausadoCom = segundos * 1000;
    this.prorrogacoes = 0;
    this.ultimoSegundo = null;
  }

  prorrogar() {
    const usadas = this.prorrogacoes;
    this.marcar(this.rodada.prorrogacao || RelogioDaRodada.PRORROGACAO_PADRAO);
    this.prorrogacoes = usadas + 1;
  }

  /** Pauses or resumes; true when it is now paused. */
  alternarPausa() {
    const restante = this.restante() * 1000;
    this.fimEm = this.agora() + restante;
    this.pausadoCom = this.pausado ? null : restante;
    return this.pausado;
  }

  /**
   * `final` tells whether the countdown is on, which takes something scored; `segundo` is its
   * number the first time that it comes up, else null.
   */
  ler(temPontos) {
    const restante = this.restante();
    const final = temPontos && restante > 0 && restante <= RelogioDaRodada.SEGUNDOS_FINAIS;
    const numero = final ? Math.min(10, Math.ceil(restante)) : null;
    const segundo = numero === this.ultimoSegundo ? null : numero;
    this.ultimoSegundo = numero;
    return { restante, final, segundo };
  }
}
