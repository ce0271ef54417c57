/* exported TrilhaEmPassos */

/**
 * Plays the `TRILHA` of a `SomSintetizado`: four `acordes`, each a bar of 16-step patterns.
 * In the drums "x" is a hit; in `baixo` a digit is a degree; in `arpejo` 0 to 3 are the chord's
 * notes and 4 to 7 the same an octave up; "." rests.
 */
class TrilhaEmPassos {
  static PASSOS_POR_ACORDE = 16;
  static GRAUS = { 1: 0, 5: 7, 8: 12 };
  /** Steps are scheduled well ahead of the timer, so that a busy page keeps time. */
  static RELOGIO_MS = 100;
  static ANTECEDENCIA = 0.3;

  _relogio = null;
  _proximo = -Infinity;
  _passo = 0;

  constructor(som) {
    this.som = som;
  }

  ligar(toca) {
    clearInterval(this._relogio);
    this._relogio = toca ? setInterval(() => this.agendar(), TrilhaEmPassos.RELOGIO_MS) : null;
    this._proximo = -Infinity;
  }

  agendar() {
    if (!this.som.rodando()) return;
    const { bpm, acordes } = this.som.TRILHA;
    const agora = this.som.agora();
    const duracao = 15 / bpm;
    if (this._proximo < agora) this._proximo = agora + 0.05;
    while (this._proximo < agora + TrilhaEmPassos.ANTECEDENCIA) {
      this.passoDaTrilha(this._passo, this._proximo, duracao);
      this._proximo += duracao;
      this._passo = (this._passo + 1) % (acordes.length * TrilhaEmPassos.PASSOS_POR_ACORDE);
    }
  }

  passoDaTrilha(i, inicio, duracao) {
    const p = i % TrilhaEmPassos.PASSOS_POR_ACORDE;
    const acorde = this.som.TRILHA.acordes[(i - p) / TrilhaEmPassos.PASSOS_POR_ACORDE];
    const em = { inicio, saida: this.som._trilha };
    this._bateria(p, em);
    this._harmonia(p, acorde, duracao, em);
  }

  _bateria(p, em) {
    const { som } = this;
    const { bumbo, caixa, chimbal, timbre } = som.TRILHA;
    if (bumbo[p] === "x")
      som.tom([105, 42], 0.18, { ...em, onda: "sine", volume: 0.32, ataque: 0.003 });
    if (caixa[p] === "x")
      som.ruido(timbre.caixa ?? 1800, 0.12, { ...em, tipo: "bandpass", q: 0.9, ataque: 0.002 });
    if (chimbal[p] === "x")
      som.ruido(7000, 0.035, { ...em, tipo: "highpass", volume: 0.035, ataque: 0.001 });
  }

  _harmonia(p, acorde, duracao, em) {
    const { som } = this;
    const { baixo, arpejo, timbre } = som.TRILHA;
    const nota = (semitons, passos, voz) =>
      som.tom(som.semitom(semitons), passos * duracao, { ...em, ...voz });
    if (baixo[p] !== ".") {
      const voz = { onda: timbre.baixo, volume: 0.2, ataque: 0.01, passaBaixa: 500 };
      nota(acorde[0] - 12 + TrilhaEmPassos.GRAUS[baixo[p]], 1.8, voz);
    }
    if (arpejo[p] !== ".") {
      const n = Number(arpejo[p]);
      const volume = timbre.arpejoVol ?? 0.07;
      const voz = { onda: timbre.arpejo, volume, ataque: 0.006, passaBaixa: 2400 };
      nota(acorde[n % 4] + 12 * Math.floor(n / 4), 1.6, voz);
    }
    if (timbre.pad && p === 0) {
      const voz = { onda: "sawtooth", volume: timbre.pad, ataque: 4 * duracao, passaBaixa: 900 };
      for (const semitons of acorde.slice(1)) nota(semitons - 12, 15, voz);
    }
  }
}
