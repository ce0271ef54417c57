/* exported SOM_PIPA */

const SOM_PIPA = {
  TRILHA: {
    bpm: 96,
    acordes: [
      [-5, -1, 2, 7],
      [-8, -5, -1, 4],
      [0, 4, 7, 12],
      [2, 6, 9, 14],
    ],
    bumbo: "x..x...x..x.....",
    caixa: "....x.......x...",
    chimbal: "..x...x...x...x.",
    baixo: "1..5...1..5.....",
    arpejo: "4.......6...5...",
    timbre: { baixo: "triangle", arpejo: "triangle", arpejoVol: 0.06, caixa: 2200 },
  },

  ACORDE_MAIOR: [523.25, 659.25, 783.99, 1046.5],

  entrou() {
    if (!this.comecar("entrou", 0.1, { espera: 0.15 })) return;
    this.tom([880, 1175], 0.08, { onda: "sine", volume: 0.04 });
  },

  /** Two lines rubbing. */
  relo() {
    if (!this.comecar("relo", 0.35, { espera: 0.4 })) return;
    this.ruido([2600, 1700], 0.35, { tipo: "bandpass", volume: 0.035, q: 2, ataque: 0.06 });
  },

  corte(grande) {
    const prioridade = grande ? 2 : 1;
    if (!this.comecar("corte", grande ? 1 : 0.5, { espera: 0.1, prioridade })) return;
    this.ruido([3200, 600], 0.16, { tipo: "bandpass", volume: 0.12, q: 3, ataque: 0.002 });
    this.tom([784, 330], 0.3, { ataque: 0.003 });
    this.sino(659.25, 0.25, 0.07, 0.16);
    this.sino(880, 0.35, 0.08, 0.26);
    if (!grande) return;
    this.baque(1, 0.05);
    this.tons(this.ACORDE_MAIOR, 0.7, { volume: 0.04, ataque: 0.02, atraso: 0.3 });
  },

  evento() {
    if (!this.comecar("evento", 1.6, { prioridade: 2 })) return;
    this.ruido([400, 900], 1.6, { tipo: "bandpass", volume: 0.05, q: 1.2, ataque: 0.5 });
    this.surpresa();
  },

  gas() {
    if (!this.comecar("gas", 0.12, { espera: 0.15 })) return;
    this.ruido([1200, 2400], 0.12, { tipo: "bandpass", volume: 0.03, q: 2, ataque: 0.02 });
  },

  segurou() {
    if (!this.comecar("segurou", 0.1, { espera: 0.12 })) return;
    this.tom([300, 420], 0.08, { volume: 0.04, ataque: 0.003 });
    this.ruido(1800, 0.05, { tipo: "bandpass", volume: 0.03, q: 3, ataque: 0.002 });
  },

  seguiu() {
    this.saudar();
  },

  coroa() {
    if (!this.comecar("coroa", 0.6, { espera: 4, prioridade: 1 })) return;
    this.sinos([987.77, 1318.51, 1567.98], 0.35, { volume: 0.05, passo: 0.08 });
  },

  fanfarra() {
    if (!this.comecar("fanfarra", 2, { prioridade: 2 })) return;
    const chamada = { onda: "sawtooth", volume: 0.05, passaBaixa: 1800, passo: 0.12 };
    const final = { brilho: 0.03, corpo: 0.045, passaBaixa: 2000, atraso: 0.5 };
    this.tons([392, 523.25, 659.25, 783.99], 0.16, chamada);
    this.metais(this.ACORDE_MAIOR, 1.1, final);
    this.ruido(5000, 1.2, { tipo: "highpass", volume: 0.05, ataque: 0.005, atraso: 0.5 });
    this.baque(0.7, 0.5);
  },
};
