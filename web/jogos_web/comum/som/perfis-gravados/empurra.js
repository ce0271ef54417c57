/* global SinaisSonoros */
/* exported SOM_EMPURRA */

/** The pushing match: a drum section that speeds up as the match gets tight. */
const SOM_EMPURRA = {
  SOM_PELO_ENDERECO: true,
  SONS: [
    "torcida",
    "torcida-forte",
    "rufar",
    "fanfarra",
    "jato",
    "apito",
    "confete",
    "escorregao",
    "nitro",
  ],
  VOLUME_TRILHA: 0.8,
  VOLUME_TORCIDA: 0.24,
  DURACAO_DA_ONDA: 1.4,
  VOLUME_BIP: 0.06,
  FALAS: "EMPURRA_FALAS",
  FALA_FORTE: ["inicio", "dez", "venceu", "terremoto", "vermelho"],
  ESTRONDO: SinaisSonoros.terremoto,

  /** Set by the game: how tight the match is, 0 to 1. */
  ritmo: 0,

  SUBIDA(som, faixa) {
    [523, 659, 784, 1047, 1319, 1568].slice(0, 2 + faixa).forEach((freq, i) => {
      som.tom(freq, 0.35, { volume: 0.14, ataque: 0.01, atraso: 0.06 * i });
    });
  },

  BATIDA: {
    passo() {
      return 15 / (100 + 28 * this.ritmo);
    },

    tocar(passo, inicio) {
      const n = passo % 16;
      const { ritmo } = this;
      const em = { inicio, saida: this._trilha };
      const surdo = (forca, freq) =>
        this.tom([1.8 * freq, freq], 0.5, {
          ...em,
          onda: "sine",
          volume: 0.95 * forca,
          tempos: [0.06],
        });
      if (n === 4) surdo(0.55, 64);
      if (n === 12) surdo(1, 52);
      if (n === 14 && ritmo > 0.3) surdo(0.4, 64);
      const acento = [0, 3, 6, 8, 11, 14].includes(n) ? 0.32 : 0.1;
      this.ruido(3200, 0.07, { ...em, tipo: "highpass", volume: 0.5 * acento });
      if (ritmo > 0.25 && [0, 2, 3, 6, 8, 10, 11, 14].includes(n)) {
        this.tom([980, 720], 0.09, { ...em, volume: n % 8 === 0 ? 0.5 : 0.3 });
      }
      if (ritmo > 0.6 && n % 2 === 1)
        this.ruido(7000, 0.05, { ...em, tipo: "highpass", volume: 0.12 });
    },
  },

  vozes: {
    /** Two bodies meet. */
    baque(forca = 0.5) {
      this.tom([150 + 40 * forca, 45], 0.3 + 0.2 * forca, {
        onda: "sine",
        volume: Math.min(1, 0.45 + 0.4 * forca),
        ataque: 0.005,
        tempos: [0.18 + 0.12 * forca],
      });
      this.ruido(900, 0.12 + 0.08 * forca, { q: 0.8, volume: 0.35 + 0.3 * forca });
      if (forca >= 1) this.ruido(3500, 0.2, { tipo: "highpass", volume: 0.4 });
    },

    /** Wobbling at the edge. */
    boing() {
      this.tom([240, 520], 0.6, { volume: 0.28, tempos: [0.5], vibrato: { freq: 14, desvio: 40 } });
    },

    /** The wind of a dash. */
    zum(forca = 0.5) {
      this.ruido([600, 2400 + 1500 * forca], 0.3 + 0.3 * forca, { volume: 0.25 + 0.35 * forca });
    },

    /** A fall out of the ring. */
    tombo() {
      this.tocar("escorregao", { taxa: this.entre(0.9, 1.1) });
      this.tom([90, 35], 0.45, { onda: "sine", volume: 0.7, atraso: 0.42 });
    },
  },
};
