/* exported SOM_TORCIDA */

/** The stands: a samba drum section that fills out as the stadium gets louder. */
const SOM_TORCIDA = {
  musica: 0.4,
  SONS: ["torcida", "torcida-forte", "rufar", "fanfarra", "apito", "confete"],
  VOLUME_TRILHA: 0.8,
  VOLUME_TORCIDA: 0.16,
  VOLUME_BIP: 0.06,
  FALAS: "TORCIDA_FALAS",
  FALA_FORTE: ["inicio", "dez", "venceu", "lendario", "rodada"],
  FALA_DO_TIME: ["venceu"],

  /** Set by the game: how loud the stadium is (0 to 1), and whether these are the last 10 s. */
  barulho: 0,
  final: false,
  _ondaAlto: 0,
  _ondaAte: 0,

  BATIDA: {
    passo() {
      return 15 / (this.final ? 140 : 128);
    },

    tocar(passo, inicio) {
      const n = passo % 16;
      const { barulho } = this;
      const em = { inicio, saida: this._trilha };
      const surdo = (forca, freq) => {
        this.tom([1.9 * freq, freq], 0.55, {
          ...em,
          onda: "sine",
          volume: 0.85 * forca,
          tempos: [0.07],
        });
        this.ruido(700, 0.05, { ...em, volume: 0.25 * forca });
      };
      const caixa = (volume) => this.ruido(2600, 0.1, { ...em, tipo: "highpass", volume });
      if (n === 0 || n === 8) surdo(1, 58);
      if (n === 6 || n === 14) surdo(0.75, 76);
      if (barulho > 0.15 && (n === 4 || n === 12)) caixa(0.22 + 0.25 * barulho);
      if (barulho > 0.35 && n % 2 === 1) caixa(0.06 + 0.08 * barulho);
      if (barulho > 0.5 && [0, 3, 6, 10, 12].includes(n)) {
        const tamborim = { ...em, volume: 0.1 + 0.12 * barulho };
        this.tom(980, 0.07, tamborim);
        this.ruido(5000, 0.02, tamborim);
      }
      if (this.final && n % 4 === 2) caixa(0.3);
    },
  },

  aoLigarFundo() {
    this._ondaAte = 0;
  },

  aoQuadro(parado) {
    const onda = this._ondaEmCurso();
    const emJogo = Math.max(onda, this.VOLUME_TORCIDA + 0.42 * this.barulho);
    const alvo = parado ? 0.7 * this.VOLUME_TORCIDA : emJogo;
    this._torcida?.gain.setTargetAtTime(alvo, this.agora(), onda > 0 ? 0.08 : 0.5);
  },

  _ondaEmCurso() {
    return this.agora() < this._ondaAte ? this._ondaAlto : 0;
  },

  vozes: {
    /** Every frame moves the crowd's gain here, so a swell only raises the frames' target. */
    onda(alto = 0.8, seg = 1.4) {
      this._ondaAlto = Math.max(this._ondaEmCurso(), alto);
      this._ondaAte = this.agora() + seg;
    },

    /** A flare. */
    chiado(seg = 3) {
      this.ruido(3000, 0.08, { tipo: "highpass", volume: 0.5 });
      const chiado = { linear: true, q: 0.7, volume: 0.16, ataque: 0.15, atraso: 0.08 };
      this.ruido([5200, 4200], seg, chiado);
    },

    /** A big flag in the wind. */
    vento(seg = 1.6) {
      this.ruido([300, 1300, 400], seg, { tempos: [0.6 * seg, seg], volume: 0.5, ataque: 0.4 });
      for (let i = 0; i < 4; i++)
        this.ruido(600, 0.12, { q: 2, volume: 0.25, atraso: 0.3 + 0.32 * i });
    },

    /** The cards of a mosaic going up. */
    cartoes(seg = 1.4) {
      const cliques = 70;
      for (let i = 0; i < cliques; i++) {
        const atraso = (seg * i) / cliques + this.entre(0, 0.05);
        this.ruido(this.entre(2200, 5200), 0.025, { q: 2, volume: this.entre(0.12, 0.22), atraso });
      }
    },

    /** The team bus. */
    buzina(vezes = 2) {
      for (let i = 0; i < vezes; i++) {
        const dur = i === vezes - 1 ? 0.6 : 0.28;
        const toque = {
          onda: "square",
          passaBaixa: 1500,
          volume: 0.32,
          ataque: 0.01,
          segura: 0.8 * dur,
        };
        for (const freq of [311, 392]) this.tom(freq, dur, { ...toque, atraso: 0.42 * i });
      }
    },

    apagao() {
      this.ruido(180, 0.3, { tipo: "lowpass" });
      this.tom([120, 30], 1.2, { onda: "sawtooth", volume: 0.18 });
    },

    fogos() {
      this.tom([900, 2400], 0.35, { onda: "sine", volume: 0.05, segura: 0.3 });
      this.ruido(240, 0.6, { tipo: "lowpass", volume: 0.9, atraso: 0.36 });
      for (let i = 0; i < 9; i++) {
        this.ruido(4200, 0.03, { tipo: "highpass", volume: 0.25, atraso: this.entre(0.45, 1.15) });
      }
    },

    corneta() {
      const sopro = {
        onda: "sawtooth",
        passaBaixa: 2200,
        volume: 0.22,
        ataque: 0.04,
        segura: 0.85,
      };
      for (const freq of [466, 470])
        this.tom(freq, 1.1, { ...sopro, vibrato: { freq: 6, desvio: 6 } });
    },

    /** A fan taking a seat. */
    plim() {
      this.tom([this.entre(620, 740), 1240], 0.12, { volume: 0.05, tempos: [0.06] });
    },
  },
};
