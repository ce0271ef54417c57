/* global MotorDeSom, TrilhaEmPassos */
/* exported SomSintetizado */

/**
 * Sound without files: short synthesized effects over a track played from step patterns.
 * A game's profile brings its `TRILHA` and its effects, which become methods. See docs/audio.md.
 */
class SomSintetizado extends MotorDeSom {
  static LIMITADOR = { threshold: -18, knee: 6, ratio: 12, attack: 0.002, release: 0.2 };
  static CORTE_DOS_AGUDOS = 6500;
  static VAGAS_POR_PRIORIDADE = 3;
  static PRIORIDADE_MAXIMA = 2;
  static ABAFA_A_PARTIR_DE = 0.3;
  static PRESENTES = [
    { dur: 0.12, espera: 0.08, prioridade: 0 },
    { dur: 0.45, espera: 0.12, prioridade: 0 },
    { dur: 0.75, espera: 0.2, prioridade: 1 },
    { dur: 1.3, espera: 0.35, prioridade: 2 },
    { dur: 2, espera: 0.6, prioridade: 2 },
  ];

  volume = 0.6;
  musica = 0.25;
  MAX_SONS = 5;
  ACONTECIMENTOS = {};
  ESCALA_CURTIDA = [1046.5, 1174.66, 1318.51, 1567.98, 1760];
  DESLIZE_DA_CURTIDA = 1;
  RUIDO_MINIMO_DO_BAQUE = 0;
  PISO = 0.0001;
  TOM_PADRAO = { onda: "triangle", volume: 0.1, ataque: 0.008 };
  RUIDO_PADRAO = { tipo: "lowpass", q: 1, volume: 0.1, ataque: 0.004 };

  _curtidas = 0;
  _sequenciador = new TrilhaEmPassos(this);

  constructor(perfil) {
    super();
    Object.assign(this, perfil);
  }

  aplicar(config) {
    super.aplicar(config);
    this._seguirAjustes();
  }

  alternar() {
    this.ligado = !this.ligado;
    this._seguirAjustes();
    this.avisar();
    if (this.ligado) setTimeout(() => this.presente(1), 80);
  }

  recriar() {
    super.recriar();
    this._seguirAjustes();
    this.avisar();
  }

  _seguirAjustes() {
    if (this.ligado) this.ctx();
    this.ligarMusica();
  }

  montar(ctx) {
    const volume = this.ganho(this.volume ** 1.5, ctx.destination);
    const limitador = this.limitador(SomSintetizado.LIMITADOR, volume);
    const suave = this.filtro("lowpass", SomSintetizado.CORTE_DOS_AGUDOS, limitador);
    this._mestre = this.ganho(1, suave);
    this._abafa = this.ganho(1, suave);
    this._trilha = this.ganho(0, this._abafa);
    this._tocando = [];
    this._ultimo = new Map();
  }

  /** Starts or stops the track, as the settings say. */
  ligarMusica() {
    const toca = this.ligado && this.volume > 0 && this.musica > 0;
    this._sequenciador.ligar(toca);
    if (!this._ctx) return;
    if (toca) {
      this._trilha.gain.setTargetAtTime(this.musica * 0.7, this.agora(), 0.4);
      this.ligarAmbiente?.();
    } else {
      this._trilha.gain.setTargetAtTime(0, this.agora(), 0.03);
    }
  }

  /**
   * Whether an effect of `dur` seconds may start now; if so it is counted as playing.
   * Locked audio refuses, so that nothing piles up to burst out at the first click.
   */
  comecar(chave, dur, { espera = 0, prioridade = 0 } = {}) {
    if (!this.ligado || this.volume === 0 || !this.rodando()) return false;
    const t = this.agora();
    if (t - (this._ultimo.get(chave) ?? -Infinity) < espera) return false;
    this._tocando = this._tocando.filter((fim) => fim > t);
    const vagas = this.MAX_SONS + SomSintetizado.VAGAS_POR_PRIORIDADE * prioridade;
    if (prioridade < SomSintetizado.PRIORIDADE_MAXIMA && this._tocando.length >= vagas)
      return false;
    this._ultimo.set(chave, t);
    this._tocando.push(t + dur);
    if (dur >= SomSintetizado.ABAFA_A_PARTIR_DE) this.abafar(t, dur);
    return true;
  }

  /** Lowers the track from `t` for `dur` seconds. */
  abafar(t, dur) {
    const { gain } = this._abafa;
    gain.cancelScheduledValues(t);
    gain.setValueAtTime(gain.value, t);
    gain.setTargetAtTime(0.35, t, 0.03);
    gain.setTargetAtTime(1, t + dur, 0.35);
  }

  semitom(s) {
    return 261.63 * 2 ** (s / 12);
  }

  /** The same `tom` on each frequency, each `passo` seconds after the one before. */
  tons(freqs, dur, { atraso = 0, passo = 0, ...voz }) {
    freqs.forEach((freq, i) => this.tom(freq, dur, { ...voz, atraso: atraso + passo * i }));
  }

  sino(freq, dur, volume, atraso = 0) {
    const voz = { onda: "sine", ataque: 0.004, atraso };
    this.tom(freq, dur, { ...voz, volume });
    this.tom(2 * freq, 0.6 * dur, { ...voz, volume: 0.3 * volume });
    this.tom(3 * freq, 0.3 * dur, { ...voz, volume: 0.1 * volume, ataque: 0.003 });
  }

  /** A run of bells, `passo` seconds apart. The last rings for `durFinal`. */
  sinos(freqs, dur, { volume, atraso = 0, passo, durFinal = dur }) {
    freqs.forEach((freq, i) => {
      this.sino(freq, i === freqs.length - 1 ? durFinal : dur, volume, atraso + passo * i);
    });
  }

  baque(peso = 1, atraso = 0) {
    const corpo = { onda: "sine", volume: 0.25 + 0.1 * peso, ataque: 0.004, atraso };
    const brilho = Math.max(this.RUIDO_MINIMO_DO_BAQUE, 1400 - 300 * peso);
    this.tom([120 - 25 * peso, 38], 0.25 + 0.2 * peso, corpo);
    this.ruido([brilho, 70], 0.15 + 0.2 * peso, { volume: 0.12 + 0.06 * peso, atraso });
  }

  /** A held chord: a sawtooth for its `brilho`, over a triangle for its `corpo`. */
  metais(freqs, dur, { brilho, corpo, passaBaixa, atraso }) {
    this.tons(freqs, dur, { onda: "sawtooth", volume: brilho, ataque: 0.03, passaBaixa, atraso });
    this.tons(freqs, dur, { volume: corpo, ataque: 0.02, atraso });
  }

  faixaValida(faixa) {
    return Math.min(4, Math.max(0, Math.round(faixa) || 0));
  }

  /** A gift of tier 0 to 4. `menor` is the dark version, for the side that sabotages. */
  presente(nivel, { menor = false } = {}) {
    const n = this.faixaValida(nivel);
    const { dur, ...admissao } = SomSintetizado.PRESENTES[n];
    if (!this.comecar(`presente${n}`, dur, admissao)) return;
    const base = menor ? 392 : 523.25;
    const acorde = [1, menor ? 1.189 : 1.26, 1.498, 2].map((razao) => base * razao);
    if (n === 0) this.tom(acorde.slice(2), 0.1, { ataque: 0.004 });
    if (n === 1) this.sinos(acorde.slice(2), 0.35, { volume: 0.07, passo: 0.07, durFinal: 0.4 });
    if (n === 2) this.sinos(acorde, 0.3, { volume: 0.09, passo: 0.07, durFinal: 0.55 });
    if (n >= 3) this._presenteGrande(acorde, n === 4);
  }

  _presenteGrande(acorde, maior) {
    const [peso, fim, passaBaixa] = maior ? [2, 1.6, 2200] : [1, 0.9, 1600];
    this.baque(peso);
    this.ruido([500, 3000], 0.35, { tipo: "bandpass", volume: 0.05, q: 0.8, ataque: 0.25 });
    this.tons(acorde, 0.22, { volume: 0.09, passaBaixa: 2500, atraso: 0.08, passo: 0.06 });
    this.metais(acorde, fim, { brilho: 0.035, corpo: 0.045, passaBaixa, atraso: 0.32 });
    if (!maior) return;
    const grave = acorde[0] / 2;
    this.tom(grave, fim, {
      onda: "sawtooth",
      volume: 0.07,
      ataque: 0.03,
      passaBaixa: 500,
      atraso: 0.32,
    });
    const harmonicos = [3, 4, 5, 6, 8, 6].map((m) => grave * m);
    this.sinos(harmonicos, 0.4, { volume: 0.035, atraso: 0.45, passo: 0.13 });
  }

  vitoria() {
    if (!this.comecar("vitoria", 1.6, { prioridade: 2 })) return;
    const acorde = [523.25, 659.25, 783.99, 1046.5];
    this.tons(acorde.slice(0, 3), 0.2, { passaBaixa: 2500, passo: 0.11 });
    this.metais(acorde, 1.2, { brilho: 0.03, corpo: 0.05, passaBaixa: 2000, atraso: 0.33 });
    this.sinos([1568, 2093, 1760, 2349], 0.35, { volume: 0.03, atraso: 0.45, passo: 0.12 });
  }

  surpresa() {
    if (!this.comecar("surpresa", 1.2, { prioridade: 2 })) return;
    this.ruido([300, 2400], 0.8, { tipo: "bandpass", volume: 0.07, q: 0.7, ataque: 0.4 });
    this.sinos([587.33, 739.99, 880], 0.45, { volume: 0.09, atraso: 0.35, passo: 0.12 });
  }

  /** Likes climb a scale, one note each. */
  curtida() {
    if (this.comecar("curtida", 0.06, { espera: 0.15 })) this.notaDaCurtida(++this._curtidas % 5);
  }

  notaDaCurtida(grau) {
    const freq = this.ESCALA_CURTIDA[grau];
    this.tom([freq, freq * this.DESLIZE_DA_CURTIDA], 0.06, {
      onda: "sine",
      volume: 0.025,
      ataque: 0.002,
    });
  }

  /** The two bells that greet a follower. */
  saudar(freqs = [783.99, 1174.66], dur = 0.4) {
    if (!this.comecar("seguiu", dur, { espera: 0.25, prioridade: 1 })) return;
    this.sinos(freqs, 0.25, { volume: 0.06, passo: 0.09, durFinal: dur - 0.05 });
  }

  /** Plays a happening by its `tipo`, from the profile's `ACONTECIMENTOS`. A share is a follow. */
  tocar(a) {
    const tipo = a.tipo === "compartilhou" ? "seguiu" : a.tipo;
    if (tipo === "surpresa" || tipo === "curtida") this[tipo]();
    else if (Object.hasOwn(this.ACONTECIMENTOS, tipo)) this.ACONTECIMENTOS[tipo].call(this, a);
  }
}
