/* global SinaisSonoros */
/* exported SOM_DAVIGOLIAS */

/** The sling against the giant: a war drum that quickens as he comes near. */
const SOM_DAVIGOLIAS = {
  musica: 0.35,
  SONS: ["torcida", "torcida-forte", "rufar", "fanfarra", "jato"],
  VOLUME_TRILHA: 0.8,
  VOLUME_TORCIDA: 0.22,
  DURACAO_DA_ONDA: 1.4,
  VOLUME_BIP: 0.06,
  FALAS: "DAVIGOLIAS_FALAS",
  FALA_FORTE: ["inicio", "dez", "derrubou", "venceu", "lendario"],
  FORTE_SEMPRE_CORTA: true,
  TRILHA_SOB_A_VOZ: 0.35,
  ESTRONDO: SinaisSonoros.terremoto,

  /** Set by the game: how far the giant has walked, 0 to 1. */
  ritmo: 0,

  BATIDA: {
    passo() {
      return 30 / (84 + 66 * this.ritmo);
    },

    tocar(passo, inicio) {
      const n = passo % 8;
      const { ritmo } = this;
      const em = { inicio, saida: this._trilha };
      const tambor = (forca, freq) => {
        this.tom([2.2 * freq, freq], 0.45, {
          ...em,
          onda: "sine",
          volume: 0.9 * forca,
          tempos: [0.08],
        });
        this.ruido(900, 0.05, { ...em, volume: 0.25 * forca });
      };
      if (n === 0) tambor(1, 58);
      if (n === 3 || n === 4) tambor(0.7, 58);
      if (n === 6 && ritmo > 0.35) tambor(0.5, 74);
      if (ritmo > 0.6 && n % 2 === 1) {
        this.ruido(2400, 0.12, { ...em, tipo: "highpass", volume: 0.25 + 0.2 * ritmo });
      }
    },
  },

  aoLigarFundo() {
    this.ligarGiro();
  },

  vozes: {
    /** Builds the sling's whistle, once for each context and silent until `giro` moves it. */
    ligarGiro() {
      if (this._giro?.ctx === this._ctx) return;
      const volume = this.ganho(0, this._trilha);
      const pulso = this.ganho(0.6, volume);
      const banda = this.filtro("bandpass", 380, pulso, 2.5);
      const volta = this.vibrato({ freq: 1, desvio: 0.4 }, pulso.gain);
      volta.start();
      this.fonteDeRuido(banda).start();
      this._giro = { ctx: this._ctx, volume, banda, volta };
    },

    giro(voltasPorSeg, carga) {
      this.ligarGiro();
      const v = Math.min(1, voltasPorSeg / 5);
      const mover = (parametro, alvo) => parametro.setTargetAtTime(alvo, this.agora(), 0.1);
      mover(this._giro.volume.gain, 0.02 + 0.16 * v * v);
      mover(this._giro.banda.frequency, 380 + 900 * v + 500 * carga);
      mover(this._giro.volta.frequency, Math.max(0.5, voltasPorSeg));
    },

    /** The giant's step. */
    passo(perto, escala) {
      const forca = Math.min(1, 0.3 + 0.7 * perto) * Math.min(1.3, escala);
      this.tom([70 / Math.sqrt(escala), 32], 0.6, {
        onda: "sine",
        volume: forca,
        ataque: 0.01,
        tempos: [0.35],
      });
      this.ruido(260, 0.5, { tipo: "lowpass", q: 0.7, volume: 0.6 * forca });
    },

    rugido(forte) {
      const [dur, abertura, volume] = forte ? [1.7, 1300, 0.55] : [1.1, 950, 0.4];
      const t = this.agora();
      const folego = this.envelope(t, dur, { volume, ataque: 0.1, segura: 0.6 * dur });
      const boca = this.filtro("lowpass", 300, folego, 6);
      this.deslizar(boca.frequency, [300, abertura, 260], t, { tempos: [0.35 * dur, dur] });
      const garganta = {
        saida: boca,
        segura: 0.99 * dur,
        linear: true,
        tempos: [0.3 * dur, dur],
        vibrato: { freq: 23, desvio: 9 },
      };
      const corda = (f, onda) => this.tom([f, 1.15 * f, 0.8 * f], dur, { ...garganta, onda });
      corda(62, "sawtooth");
      corda(93, "sawtooth");
      corda(124, "square");
      this.ruido(700, dur, { q: 0.6, volume: 0.25, ataque: 0.1 });
    },

    /** The stone leaves the sling. */
    soltou(lendario) {
      this.ruido([900, 2600, 500], 0.7, { tempos: [0.2, 0.7], q: 3, volume: 0.6 });
      if (lendario) this.tocar("jato", { volume: 0.7 });
    },

    impacto() {
      this.ruido(3000, 0.25, { tipo: "highpass" });
      this.tom([420, 90], 0.35, { volume: 0.8, tempos: [0.25] });
    },

    fogo() {
      this.ruido([400, 3000], 1.2, { tipo: "lowpass", tempos: [0.4], volume: 0.5, ataque: 0.05 });
      for (let i = 0; i < 10; i++) {
        this.ruido(4000, 0.03, { tipo: "highpass", volume: 0.3, atraso: this.entre(0, 1.2) });
      }
    },

    faisca(n = 4) {
      for (let i = 0; i < n; i++) {
        const atraso = 0.05 * i + this.entre(0, 0.03);
        this.tom([this.entre(1400, 3000), 3200], 0.1, { volume: 0.09, tempos: [0.06], atraso });
      }
    },

    /** A coin; `grave` when it is the stone reaching the pocket. */
    ching(grave) {
      const base = grave ? 1320 : 1760;
      this.tom(base, 0.9, { onda: "sine", volume: 0.22 });
      this.tom(2.76 * base, 0.5, { onda: "sine", volume: 0.1 });
      this.tom(5.4 * base, 0.25, { onda: "sine", volume: 0.05 });
      this.ruido(6000, 0.06, { tipo: "highpass", volume: 0.25 });
    },

    /** A spear on the bronze shield. */
    escudo() {
      const volumes = [0.35, 0.25, 0.18, 0.1];
      this.ruido(1800, 0.12, { q: 2, volume: 0.9 });
      [310, 497, 833, 1290].forEach((freq, i) => this.tom(freq, 0.7, { volume: volumes[i] }));
    },
  },
};
