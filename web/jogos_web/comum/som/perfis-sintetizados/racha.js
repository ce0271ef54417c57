/* exported SOM_RACHA */

const SOM_RACHA = {
  TRILHA: {
    bpm: 140,
    acordes: [
      [-8, -5, -1, 4],
      [-12, -8, -5, 0],
      [-10, -6, -3, 2],
      [-13, -9, -6, -1],
    ],
    bumbo: "x.......x.x.....",
    caixa: "....x.......x...",
    chimbal: "x.x.x.x.x.x.x.x.",
    baixo: "1.1.1.1.1.1.5.8.",
    arpejo: "4.....5.....6...",
    timbre: { baixo: "sawtooth", arpejo: "square", arpejoVol: 0.03, pad: 0.01 },
  },

  /** Gift level of the race's tiers: turbo, nitro, oil, missile, shield, bomb. */
  NIVEL: [0, 1, 2, 3, 3, 4],

  /** The engines and the crowd: fixed nodes under the track's volume, built once a context. */
  ligarAmbiente() {
    if (this._ambiente?.ctx === this._ctx) return;
    const ronco = this.ganho(0.03, this._trilha);
    const motor = this.oscilador("sawtooth", 45, this.filtro("lowpass", 300, ronco));
    const torcida = this.ganho(0.04, this._trilha);
    motor.start();
    this.vibrato({ freq: 9, desvio: 3 }, motor.frequency).start();
    this.fonteDeRuido(this.filtro("bandpass", 900, torcida, 0.6)).start();
    this._ambiente = { ctx: this._ctx, motor, ronco, torcida };
  },

  acelerar(forte) {
    if (this._ambiente?.ctx !== this._ctx) return;
    const { motor, ronco } = this._ambiente;
    motor.frequency.setTargetAtTime(forte ? 72 : 45, this.agora(), forte ? 0.6 : 1.2);
    ronco.gain.setTargetAtTime(forte ? 0.1 : 0.03, this.agora(), 0.5);
  },

  torcer() {
    if (this._ambiente?.ctx !== this._ctx) return;
    const { gain } = this._ambiente.torcida;
    gain.setTargetAtTime(0.16, this.agora(), 0.15);
    gain.setTargetAtTime(0.04, this.agora() + 1.5, 0.8);
  },

  roncar(freq, dur, voz) {
    this.tom(freq, dur, { onda: "sawtooth", ataque: 0.02, passaBaixa: 900, ...voz });
  },

  nitro(forte) {
    if (!this.comecar("nitro", 0.7, { espera: 0.25 })) return;
    this.roncar([90, forte ? 300 : 220], forte ? 0.6 : 0.4, { volume: 0.09 });
    if (forte) this.ruido([700, 3500], 0.6, { tipo: "bandpass", q: 0.8, ataque: 0.05 });
  },

  derrapou() {
    if (!this.comecar("derrapou", 0.6, { espera: 0.3, prioridade: 1 })) return;
    this.tom([750, 280], 0.5, { onda: "sine", volume: 0.06, ataque: 0.02 });
    this.ruido([1800, 900], 0.45, { tipo: "bandpass", volume: 0.05, q: 4, ataque: 0.03 });
  },

  explosao(bomba) {
    if (!this.comecar("explosao", 1, { espera: 0.25, prioridade: bomba ? 2 : 1 })) return;
    this.baque(bomba ? 2 : 1);
    this.ruido([2500, 120], bomba ? 0.9 : 0.6, { volume: 0.12, ataque: 0.003 });
  },

  /** Second or third place. */
  chegada(posicao) {
    if (!this.comecar(`chegada${posicao}`, 0.9, { prioridade: 1 })) return;
    const [base, dur] = posicao === 2 ? [659.25, 0.5] : [587.33, 0.35];
    const acorde = [1, 1.26, 1.498].map((razao) => base * razao);
    this.tons(acorde, 0.16, { volume: 0.07, passaBaixa: 2200, passo: 0.09 });
    this.sino(2 * base, dur, 0.05, 0.27);
  },

  ACONTECIMENTOS: {
    buzina() {
      if (!this.comecar("buzina", 0.2, { espera: 0.3 })) return;
      for (const freq of [415.3, 523.25]) this.roncar(freq, 0.18, { volume: 0.035, ataque: 0.01 });
    },

    presente({ faixa, efeito }) {
      if (faixa < 0) return;
      this.presente(this.NIVEL[Math.min(faixa, 5)]);
      if (efeito === "turbo" || efeito === "nitro") this.nitro(efeito === "nitro");
    },

    atingido({ efeito }) {
      if (efeito === "oleo") this.derrapou();
      else this.explosao(efeito === "bomba");
    },

    largada({ segundos = 3 }) {
      if (!this.comecar("largada", segundos, { prioridade: 2 })) return;
      for (const faltam of [3, 2, 1]) {
        const atraso = Math.max(0, segundos - faltam);
        this.tom(440, 0.22, { onda: "sine", volume: 0.11, ataque: 0.005, atraso });
      }
    },

    vai() {
      this.acelerar(true);
      if (!this.comecar("vai", 0.7, { prioridade: 2 })) return;
      this.tom(880, 0.5, { onda: "sine", volume: 0.12, ataque: 0.005 });
      this.tom(880, 0.5, { volume: 0.05, ataque: 0.005 });
      this.roncar([70, 260], 0.7, { volume: 0.07, ataque: 0.04, passaBaixa: 800 });
    },

    podio() {
      this.acelerar(false);
    },

    espera() {
      this.acelerar(false);
    },

    ultrapassagem() {
      if (!this.comecar("ultrapassagem", 0.4, { espera: 0.5, prioridade: 1 })) return;
      this.roncar([200, 330], 0.35, { volume: 0.08, passaBaixa: 1000 });
      this.ruido([2200, 600], 0.35, { tipo: "bandpass", volume: 0.08, ataque: 0.08 });
    },

    lider() {
      if (!this.comecar("lider", 0.4, { espera: 0.5, prioridade: 1 })) return;
      this.sinos([659.25, 987.77], 0.2, { volume: 0.08, passo: 0.1, durFinal: 0.35 });
    },

    chegou({ posicao }) {
      if (posicao === 2 || posicao === 3) this.chegada(posicao);
      if (posicao !== 1) return;
      this.vitoria();
      this.torcer();
    },

    seguiu() {
      this.saudar();
    },

    entrou() {
      if (!this.comecar("entrou", 0.25, { espera: 0.2 })) return;
      this.roncar([80, 160], 0.22, { volume: 0.04, ataque: 0.01, passaBaixa: 600 });
    },

    apoio() {
      if (!this.comecar("apoio", 0.1, { espera: 0.15 })) return;
      this.tom([988, 1318.51], 0.07, { onda: "sine", volume: 0.03, ataque: 0.003 });
    },
  },
};
