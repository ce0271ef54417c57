/* exported SOM_ESCALADA */

const SOM_ESCALADA = {
  TRILHA: {
    bpm: 100,
    acordes: [
      [-7, -3, 0, 5],
      [0, 4, 7, 12],
      [-10, -7, -3, 2],
      [-2, 2, 5, 10],
    ],
    bumbo: "x.....x...x.....",
    caixa: "....x.......x...",
    chimbal: "..x...x...x...x.",
    baixo: "1.....5...1...8.",
    arpejo: "..4...5...6...5.",
    timbre: { baixo: "triangle", arpejo: "triangle", arpejoVol: 0.06, caixa: 2600 },
  },

  /** Team 0 helps the climber and sounds bright; the other sabotages and sounds dark. */
  ACONTECIMENTOS: {
    presente({ faixa, time }) {
      this.presente(faixa, { menor: time !== 0 });
    },

    corda() {
      if (!this.comecar("corda", 0.3, { espera: 0.35 })) return;
      this.tom([150, 118], 0.25, { onda: "sawtooth", volume: 0.05, ataque: 0.03, passaBaixa: 600 });
    },

    queda() {
      if (!this.comecar("queda", 1.1, { espera: 0.6, prioridade: 2 })) return;
      this.ruido(2500, 0.08, { tipo: "bandpass", volume: 0.14, q: 2, ataque: 0.002 });
      this.tom([880, 200], 0.7, { onda: "sine", volume: 0.09, ataque: 0.02, atraso: 0.04 });
      this.baque(1, 0.72);
    },

    areia() {
      if (!this.comecar("areia", 1.3, { espera: 0.6, prioridade: 2 })) return;
      this.ruido([700, 90], 0.6, { volume: 0.18, atraso: 0.75 });
      this.tom([80, 40], 0.5, { onda: "sine", volume: 0.3, ataque: 0.005, atraso: 0.75 });
    },

    checkpoint() {
      if (!this.comecar("checkpoint", 0.8, { espera: 0.3, prioridade: 1 })) return;
      this.sinos([659.25, 987.77, 1318.5], 0.3, { volume: 0.09, passo: 0.1, durFinal: 0.6 });
    },

    salvou() {
      if (!this.comecar("salvou", 0.4, { espera: 0.3 })) return;
      this.sinos([523.25, 783.99], 0.25, { volume: 0.08, passo: 0.1, durFinal: 0.35 });
    },

    recorde() {
      if (!this.comecar("cume", 2.4, { prioridade: 2 })) return;
      this.ruido([500, 1400], 1.8, { tipo: "bandpass", volume: 0.05, q: 0.7, ataque: 0.5 });
      [392, 523.25, 659.25, 783.99].forEach((freq, i) => {
        const [dur, atraso] = [i === 3 ? 1.3 : 0.3, 0.18 * i];
        this.tom(freq, dur, {
          onda: "sawtooth",
          volume: 0.045,
          ataque: 0.03,
          passaBaixa: 1500,
          atraso,
        });
        this.tom(freq / 2, dur, { volume: 0.05, ataque: 0.02, atraso });
      });
      this.baque(0.8, 0.54);
      this.sinos([1567.98, 2093, 2349.32, 3135.96], 0.5, { volume: 0.03, atraso: 0.7, passo: 0.1 });
    },

    seguiu() {
      if (!this.comecar("seguiu", 0.4, { espera: 0.25, prioridade: 1 })) return;
      this.tom(2637, 0.05, { onda: "sine", volume: 0.03, ataque: 0.001 });
      this.sino(1318.51, 0.3, 0.05, 0.06);
      this.sino(1975.53, 0.35, 0.04, 0.12);
    },

    comando({ time }) {
      if (!this.comecar("comando", 0.08, { espera: 0.12 })) return;
      const [freq, deslize] = time === 0 ? [700, 1.25] : [420, 0.8];
      this.ruido(2 * freq, 0.05, { tipo: "bandpass", volume: 0.03, q: 3, ataque: 0.002 });
      this.tom([freq, deslize * freq], 0.06, { volume: 0.025, ataque: 0.002 });
    },

    escolha({ time }) {
      if (!this.comecar("entrou", 0.1, { espera: 0.12 })) return;
      const freq = time === 0 ? 660 : 440;
      this.tom([freq, 1.33 * freq], 0.08, { onda: "sine", volume: 0.035 });
    },
  },
};
