/* exported SOM_FLAPPY */

const SOM_FLAPPY = {
  TRILHA: {
    bpm: 120,
    acordes: [
      [-7, -3, 0, 5],
      [-10, -7, -3, 2],
      [-2, 2, 5, 10],
      [0, 4, 7, 12],
    ],
    bumbo: "x.....x.x.......",
    caixa: "....x.......x...",
    chimbal: "..x...x...x...x.",
    baixo: "1...5...1...5...",
    arpejo: "4...6...5...7...",
    timbre: { baixo: "triangle", arpejo: "square", arpejoVol: 0.03 },
  },

  DESLIZE_DA_CURTIDA: 1.12,

  pulo() {
    if (!this.comecar("pulo", 0.08, { espera: 0.12 })) return;
    this.ruido([900, 500], 0.07, { tipo: "bandpass", volume: 0.07, q: 1.5, ataque: 0.01 });
  },

  ponto() {
    if (this.comecar("ponto", 0.15, { espera: 0.1 })) this.sino(1046.5, 0.14, 0.05);
  },

  salvou() {
    if (!this.comecar("salvou", 0.4, { espera: 0.3, prioridade: 2 })) return;
    this.tom([300, 900], 0.25, { onda: "sine" });
    this.sino(1174.66, 0.3, 0.06, 0.15);
  },

  morte() {
    if (!this.comecar("morte", 1, { prioridade: 2 })) return;
    this.baque(1);
    this.tom([523.25, 130], 0.75, { volume: 0.09, ataque: 0.02, passaBaixa: 1800, atraso: 0.12 });
  },

  impacto() {
    if (!this.comecar("impacto", 0.45, { espera: 0.15, prioridade: 1 })) return;
    this.ruido([1300, 100], 0.35, { volume: 0.14, ataque: 0.003 });
    this.tom([120, 50], 0.25, { onda: "sine", volume: 0.18, ataque: 0.003 });
  },

  recorde() {
    this.vitoria();
  },

  evento() {
    this.surpresa();
  },

  comando() {
    if (!this.comecar("comando", 0.05, { espera: 0.2 })) return;
    this.ruido(3500, 0.04, { tipo: "highpass", volume: 0.025, ataque: 0.002 });
  },

  entrou(time) {
    if (!this.comecar("entrou", 0.16, { espera: 0.12 })) return;
    if (time === "caos") {
      this.tom([620, 420], 0.12, {
        onda: "sawtooth",
        volume: 0.03,
        ataque: 0.004,
        passaBaixa: 1400,
      });
      return;
    }
    const pio = { onda: "sine", volume: 0.035, ataque: 0.002 };
    this.tom([1400, 2100], 0.05, pio);
    this.tom([1600, 2400], 0.06, { ...pio, atraso: 0.08 });
  },

  chinelo() {
    if (!this.comecar("chinelo", 0.3, { espera: 0.25 })) return;
    this.ruido([700, 2400], 0.28, { tipo: "bandpass", volume: 0.06, q: 2, ataque: 0.05 });
  },

  seguiu() {
    this.saudar([880, 1318.51]);
  },
};
