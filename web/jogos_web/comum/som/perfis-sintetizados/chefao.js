/* exported SOM_CHEFAO */

const SOM_CHEFAO = {
  TRILHA: {
    bpm: 128,
    acordes: [
      [-3, 0, 4, 9],
      [-7, -3, 0, 5],
      [-5, -1, 2, 7],
      [-8, -4, -1, 4],
    ],
    bumbo: "x...x...x...x...",
    caixa: "....x.......x...",
    chimbal: "..x...x...x...x.",
    baixo: "1.1.1.1.1.1.5.8.",
    arpejo: "4.....4.....5.6.",
    timbre: { baixo: "sawtooth", arpejo: "square", arpejoVol: 0.035, pad: 0.012 },
  },

  soco() {
    if (!this.comecar("soco", 0.1, { espera: 0.07 })) return;
    this.ruido([1800, 300], 0.07, { volume: 0.09, ataque: 0.002 });
    this.tom([170, 90], 0.08, { onda: "sine", ataque: 0.002 });
  },

  golpe(faixa) {
    const w = this.faixaValida(faixa);
    const prioridade = w >= 3 ? 2 : 1;
    if (!this.comecar(`golpe${w}`, 0.3 + 0.2 * w, { espera: 0.06, prioridade })) return;
    if (w === 4) this.ruido(1500, 0.05, { tipo: "highpass", volume: 0.25, ataque: 0.001 });
    this.ruido([2400 - 350 * w, 120], 0.1 + 0.08 * w, { volume: 0.14 + 0.03 * w, ataque: 0.002 });
    this.tom([150 - 20 * w, 40], 0.15 + 0.12 * w, {
      onda: "sine",
      volume: 0.18 + 0.05 * w,
      ataque: 0.003,
    });
    if (w >= 3) this.baque(w - 2, 0.02);
  },

  /** The boss's voice: a muffled sawtooth. */
  rosnar(freq, dur, voz) {
    this.tom(freq, dur, { onda: "sawtooth", ataque: 0.05, passaBaixa: 700, ...voz });
  },

  golpeFinal() {
    if (!this.comecar("golpeFinal", 1.5, { prioridade: 2 })) return;
    this.baque(2);
    this.ruido([3000, 60], 1.3, { volume: 0.14, ataque: 0.003 });
    this.rosnar([196, 98], 1.2, { volume: 0.04, atraso: 0.1 });
  },

  fase() {
    if (!this.comecar("fase", 0.7, { espera: 0.5, prioridade: 1 })) return;
    this.rosnar([110, 82], 0.6, { volume: 0.07, ataque: 0.06 });
    this.rosnar([130.8, 98], 0.6, { volume: 0.05, ataque: 0.06 });
  },

  alerta() {
    if (!this.comecar("alerta", 0.6, { espera: 0.8, prioridade: 1 })) return;
    const sirene = [659.25, 493.88, 659.25, 493.88];
    this.tons(sirene, 0.12, { volume: 0.06, passaBaixa: 2000, passo: 0.14 });
  },

  escudoQuebrado() {
    if (!this.comecar("vidro", 0.6, { prioridade: 1 })) return;
    const cacos = [1318.5, 1760, 1567.98, 2093];
    this.ruido(2500, 0.35, { tipo: "highpass", volume: 0.07, ataque: 0.002 });
    this.tons(cacos, 0.3, { onda: "sine", volume: 0.03, ataque: 0.002, passo: 0.04 });
  },

  evento() {
    this.surpresa();
  },

  notaDaCurtida() {
    this.ruido([1200, 400], 0.04, { volume: 0.03, ataque: 0.001 });
    this.tom([220, 160], 0.05, { onda: "sine", volume: 0.03, ataque: 0.002 });
  },

  seguiu() {
    if (!this.comecar("seguiu", 0.45, { espera: 0.25, prioridade: 1 })) return;
    const clarim = { onda: "sawtooth", volume: 0.04, passaBaixa: 1600 };
    this.tom(392, 0.14, clarim);
    this.tom(587.33, 0.3, { ...clarim, atraso: 0.12 });
    this.sino(1174.66, 0.3, 0.03, 0.12);
  },

  entrada() {
    if (!this.comecar("entrada", 2.2, { prioridade: 2 })) return;
    for (const atraso of [0, 0.28, 0.56]) this.baque(0.6, atraso);
    this.baque(1.2, 0.7);
    this.ruido([200, 1200], 1, { tipo: "bandpass", volume: 0.06, q: 0.8, ataque: 0.6 });
    for (const freq of [110, 130.81, 164.81]) {
      this.rosnar(freq, 1.3, { volume: 0.05, passaBaixa: 800, atraso: 0.7 });
    }
    this.rosnar([180, 70], 0.9, { volume: 0.06, ataque: 0.04, passaBaixa: 1100, atraso: 0.75 });
  },

  derrotado() {
    if (!this.comecar("derrotado", 1.8, { prioridade: 2 })) return;
    this.rosnar([260, 45], 1.1, { volume: 0.06, passaBaixa: 900, atraso: 0.25 });
    this.rosnar([196, 40], 1.1, { volume: 0.04, atraso: 0.3 });
    this.baque(1.6, 1.1);
    this.ruido([600, 60], 0.8, { volume: 0.08, atraso: 1.1 });
  },
};
