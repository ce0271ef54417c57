/* exported SOM_BOLINHA */

const SOM_BOLINHA = {
  TRILHA: {
    bpm: 112,
    acordes: [
      [0, 4, 7, 12],
      [-3, 0, 4, 9],
      [-7, -3, 0, 5],
      [-5, -1, 2, 7],
    ],
    bumbo: "x.......x.......",
    caixa: "....x.......x...",
    chimbal: "..x...x...x...x.",
    baixo: "1.....1.5.......",
    arpejo: "0...2...4...2...",
    timbre: { baixo: "triangle", arpejo: "sine", arpejoVol: 0.06 },
  },

  MAX_SONS: 6,
  RUIDO_MINIMO_DO_BAQUE: 300,
  /** Pentatonic, so that any run of pins sounds like a melody. */
  ESCALA: [0, 2, 4, 7, 9],
  GRAUS_DO_PRESENTE: [
    [7, 9],
    [7, 9, 12],
    [5, 7, 9, 12],
    [5, 7, 9, 12, 14],
    [0, 4, 7, 9, 12, 14, 17],
  ],

  nota(grau) {
    return this.semitom(this.ESCALA[grau % 5] + 12 * Math.floor(grau / 5));
  },

  notas(graus, base = 0) {
    return graus.map((grau) => this.nota(base + grau));
  },

  pino(linha, linhas, forca = 0.5) {
    if (!this.comecar("pino", 0.16, { espera: 0.018 })) return;
    const freq = this.nota(4 + (linhas - 1 - linha));
    const volume = 0.035 + 0.05 * forca;
    this.tom(freq, 0.16, { onda: "sine", volume, ataque: 0.002 });
    this.tom(4 * freq, 0.05, { onda: "sine", volume: volume / 4, ataque: 0.001 });
  },

  pote(pontos, max) {
    const peso = Math.min(1, pontos / max) || 0;
    if (!this.comecar("pote", 0.3, { espera: 0.03, prioridade: peso > 0.3 ? 1 : 0 })) return;
    this.tom([150 - 40 * peso, 55], 0.22, {
      onda: "sine",
      volume: 0.16 + 0.1 * peso,
      ataque: 0.003,
    });
    this.ruido(2400, 0.06, { tipo: "bandpass", volume: 0.05, q: 2 });
    if (peso >= 0.2) this.sino(this.nota(9 + Math.round(5 * peso)), 0.35, 0.05 + 0.05 * peso);
  },

  destaque(pontos) {
    if (!this.comecar("destaque", 1.2, { prioridade: 2 })) return;
    const notas = this.notas([0, 2, 4, 5, 7], pontos >= 50 ? 10 : 7);
    this.sinos(notas, 0.5, { volume: 0.09, passo: 0.07 });
    this.ruido(6000, 0.9, { tipo: "highpass", volume: 0.04, ataque: 0.2, atraso: 0.2 });
    this.baque(0.6);
  },

  choque() {
    if (!this.comecar("choque", 0.6, { espera: 0.3, prioridade: 1 })) return;
    this.tom([90, 900], 0.4, { onda: "sawtooth", volume: 0.07, passaBaixa: 2400 });
    this.ruido([3200, 800], 0.35, { tipo: "bandpass", volume: 0.08, q: 3 });
  },

  soltou() {
    if (!this.comecar("soltou", 0.08, { espera: 0.05 })) return;
    this.tom([520, 880], 0.07, { volume: 0.03, ataque: 0.002 });
  },

  presente(faixa) {
    if (!this.comecar("presente", 1, { espera: 0.12, prioridade: 2 })) return;
    const n = this.faixaValida(faixa);
    const notas = this.notas(this.GRAUS_DO_PRESENTE[n], 5);
    this.sinos(notas, 0.45 + 0.1 * n, { volume: 0.07 + 0.01 * n, passo: 0.06 });
    if (n >= 3) this.baque(0.5 + 0.5 * (n - 3), 0.05);
  },

  bolona() {
    if (!this.comecar("bolona", 2, { prioridade: 2 })) return;
    this.baque(1.4);
    this.tom([55, 35], 1.6, { onda: "sawtooth", volume: 0.08, passaBaixa: 300 });
    this.ruido([400, 60], 1.5, { ataque: 0.05 });
  },

  pinoDeOuro() {
    if (!this.comecar("ouro", 1.4, { prioridade: 2 })) return;
    this.sinos(this.notas([12, 14, 17, 19, 21, 24]), 0.6, { volume: 0.05, passo: 0.05 });
  },

  apito() {
    if (!this.comecar("apito", 0.5, { prioridade: 2 })) return;
    const sopro = { onda: "square", volume: 0.04, passaBaixa: 3000 };
    this.tom(1650, 0.18, sopro);
    this.tom(2100, 0.25, { ...sopro, atraso: 0.2 });
  },

  bip(ultimo) {
    if (!this.comecar("bip", 0.2, { prioridade: 2 })) return;
    this.tom(ultimo ? 1320 : 880, ultimo ? 0.4 : 0.12, { volume: 0.07 });
  },

  fanfarra() {
    if (!this.comecar("fanfarra", 2.4, { prioridade: 2 })) return;
    const atrasos = [0, 0.14, 0.28, 0.42, 0.66, 0.8];
    [0, 4, 7, 12, 7, 12].forEach((semitons, i) => {
      const grau = Math.round((5 * semitons) / 12);
      const voz = { onda: "sawtooth", volume: 0.04, passaBaixa: 1800, atraso: atrasos[i] };
      this.tom(this.nota(5 + grau), 0.35, voz);
      this.sino(this.nota(10 + grau), 0.5, 0.05, atrasos[i]);
    });
    this.baque(0.8, 0.8);
  },

  notaDaCurtida(grau) {
    this.tom(this.nota(10 + grau), 0.06, { onda: "sine", volume: 0.022, ataque: 0.002 });
  },

  seguiu() {
    this.saudar(this.notas([12, 14]), 0.45);
  },

  entrou() {
    if (!this.comecar("entrou", 0.1, { espera: 0.12 })) return;
    this.tom(this.notas([7, 9]), 0.08, { onda: "sine", volume: 0.04, ataque: 0.002 });
  },
};
