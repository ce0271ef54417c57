/* global module */

/** Arithmetic on the pair of scores of a two-sided game. */
const Placar = {
  /** The side strictly ahead, or -1 on a tie. */
  lider([a, b]) {
    if (a === b) return -1;
    return a > b ? 0 : 1;
  },

  /** Whole shares that add up to 100. A side that has any point never shows 0 %. */
  porcentagens([a, b]) {
    if (a + b === 0) return [50, 50];
    let parte = Math.round((a / (a + b)) * 100);
    if (a > 0 && b > 0) parte = Math.min(99, Math.max(1, parte));
    return [parte, 100 - parte];
  },

  /** What follows when the clock runs out, after `prorrogacoes` overtimes. */
  fimDoTempo([a, b], prorrogacoes, prorrogacoesMax = 3) {
    if (a + b === 0) return "recomecar";
    return a === b && prorrogacoes < prorrogacoesMax ? "prorrogar" : "encerrar";
  },
};

/** One side's donors in one round, by viewer id. `campo` names the field that sums their gifts. */
class Doadores extends Map {
  #campo;
  /** Sums only grow, so the ranking is mended at each gift and never sorted whole. */
  #ordem = [];

  constructor(campo) {
    super();
    this.#campo = campo;
  }

  somar({ id, nick, avatar }, valor, agora) {
    if (!this.has(id)) {
      this.set(id, { id, nick, avatar, [this.#campo]: 0, desde: agora });
      this.#ordem.push(this.get(id));
    }
    const doador = Object.assign(this.get(id), { nick }, avatar && { avatar });
    doador[this.#campo] += valor;
    let lugar = this.#ordem.lastIndexOf(doador);
    for (; lugar > 0 && this.#passa(doador, this.#ordem[lugar - 1]); lugar--) {
      this.#ordem[lugar] = this.#ordem[lugar - 1];
    }
    this.#ordem[lugar] = doador;
  }

  /** The `n` biggest; between equals, whoever gave first. */
  top(n) {
    return this.#ordem.slice(0, n);
  }

  #passa(doador, outro) {
    return (doador[this.#campo] - outro[this.#campo] || outro.desde - doador.desde) > 0;
  }
}

if (typeof module === "object") module.exports = { Placar, Doadores };
