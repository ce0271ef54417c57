/* global Classico */
/* exported ClassicoDeGols */

const CHEIA_DE_SOBRA = 1e-9;

/**
 * A clássico decided by goals, with a pressure bar that likes fill and a ranking of scorers.
 * Its match record holds `gols` and `pressao`, both by club id.
 */
class ClassicoDeGols extends Classico {
  zerar() {
    super.zerar();
    this.artilheiros = new Map();
  }

  /** A record with one entry for each of the two clubs. */
  porTime(a, b, criar) {
    return { [a]: criar(), [b]: criar() };
  }

  novoJogo(a, b) {
    return { gols: this.porTime(a, b, () => 0), pressao: this.porTime(a, b, () => 0) };
  }

  perdendo() {
    const { a, b, gols } = this.jogo;
    return gols[b] < gols[a] ? b : a;
  }

  /** For the test key: the leader, after breaking a draw with a goal for the first club. */
  desempatar() {
    const { a, b, gols } = this.jogo;
    if (gols[a] === gols[b]) gols[a]++;
    return this.rival(this.perdendo());
  }

  curtida(quem, n = 1) {
    const p = this.pessoas.get(this.idDe(quem));
    if (!p || !this.emCampo(p)) return [];
    const { pressao } = this.jogo;
    const antes = pressao[p.time];
    const soma = antes + n / this.cfg.curtidasPorPressao;
    // Like by like the sum drifts a hair below 1, which would leave the bar never quite full.
    pressao[p.time] = soma > 1 - CHEIA_DE_SOBRA ? 1 : soma;
    this.avisarDe(p, "curtiu", { pressao: pressao[p.time] });
    if (antes < 1 && pressao[p.time] === 1) this.pressaoEncheu(p);
    return this.colher();
  }

  /** Called when a viewer's likes fill their club's bar. */
  pressaoEncheu() {}

  /** A full bar does not fall: it waits to be used. */
  esfriarPressao(dt) {
    if (!this.jogo) return;
    const { a, b, pressao } = this.jogo;
    for (const time of [a, b]) {
      if (pressao[time] < 1) pressao[time] = Math.max(0, pressao[time] - this.cfg.pressaoCai * dt);
    }
  }

  compartilhou(quem) {
    const p = this.pessoa(quem);
    this.avisarDe(p, "compartilhou", { time: p.time ?? (this.jogo ? this.perdendo() : null) });
    return this.colher();
  }

  creditarGol({ id, nome }, time) {
    const gols = (this.artilheiros.get(id)?.gols ?? 0) + 1;
    this.artilheiros.set(id, { id, nome, time, gols });
  }

  rankingArtilheiros(n = 8) {
    return [...this.artilheiros.values()].sort((x, y) => y.gols - x.gols).slice(0, n);
  }
}
