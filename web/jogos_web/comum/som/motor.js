/* exported MotorDeSom */

/**
 * What both sound engines stand on: the audio context with its unlock and notice, and the two
 * synthesizer voices. A subclass builds its graph in `montar`, down to the gain `_mestre`.
 */
class MotorDeSom {
  static GESTOS = ["pointerdown", "pointerup", "touchend", "keydown"];
  static ESPERA_DO_AVISO_MS = 1500;
  static ESTILO_DO_AVISO = `position: fixed; left: 12px; bottom: 12px; z-index: 9999;
    padding: 6px 12px; border-radius: 999px; background: rgba(0, 0, 0, 0.6); color: #fff;
    font: 600 13px system-ui, sans-serif; pointer-events: none;`;

  ligado = true;
  /** The length of the one noise buffer of a context. */
  SEGUNDOS_DE_RUIDO = 2;
  /** How long a voice's source runs on after its envelope has died away. */
  FOLGA_DA_PARADA = 0.05;
  _ctx = null;
  _mestre = null;
  _ruido = null;
  _aviso = null;
  _voltou = false;

  /** Takes the game's settings. `volume` and `musica` arrive as percentages. */
  aplicar(config) {
    const fracao = (porcento, padrao) => {
      const valor = Number.parseFloat(porcento) / 100;
      return Number.isNaN(valor) ? padrao : Math.min(1, Math.max(0, valor));
    };
    this.ligado = config.som !== false;
    this.volume = fracao(config.volume, this.volume);
    this.musica = fracao(config.musica, this.musica);
    this.destravarNoToque();
    setTimeout(() => this.avisar(), MotorDeSom.ESPERA_DO_AVISO_MS);
  }

  /** The audio context, made on first need; null where the platform has no Web Audio. */
  ctx() {
    if (!this._ctx) {
      const Contexto = window.AudioContext ?? window.webkitAudioContext;
      if (!Contexto) return null;
      // Without this, a phone's silent switch mutes the game.
      if (navigator.audioSession) navigator.audioSession.type = "playback";
      this._ctx = new Contexto();
      this._ctx.onstatechange = () => this.aoMudarEstado();
      this.montar(this._ctx);
    }
    if (this._ctx.state === "suspended") this._retomar();
    return this._ctx;
  }

  rodando() {
    return this._ctx?.state === "running";
  }

  /** The audio clock, in seconds. It starts again from 0 with every new context. */
  agora() {
    return this._ctx.currentTime;
  }

  /** Drops the context. A phone can mute it for good while the page is hidden. */
  recriar() {
    if (!this._ctx) return;
    this._ctx.onstatechange = null;
    this._ctx.close().catch(() => {});
    this._ctx = this._mestre = this._ruido = null;
  }

  aoMudarEstado() {
    this.avisar();
  }

  /** Shows the invitation to click for as long as the browser holds the audio. */
  avisar() {
    const travado = this.ligado && this.volume > 0 && this._ctx !== null && !this.rodando();
    if (travado && !this._aviso) {
      const gesto = matchMedia("(pointer: coarse)").matches ? "Toque" : "Clique";
      this._aviso = document.createElement("div");
      this._aviso.textContent = `${gesto} na tela para ativar o som`;
      this._aviso.style.cssText = MotorDeSom.ESTILO_DO_AVISO;
      document.body.append(this._aviso);
    }
    if (this._aviso) this._aviso.hidden = !travado;
  }

  destravarNoToque() {
    const destravar = () => {
      if (this._voltou) this.recriar();
      this._voltou = false;
      this._retomar();
    };
    for (const gesto of MotorDeSom.GESTOS) window.addEventListener(gesto, destravar, true);
    document.addEventListener("visibilitychange", () => {
      if (document.hidden) this._voltou = this._ctx !== null;
      else this._retomar();
    });
  }

  _retomar() {
    if (!this._ctx || this.rodando()) return;
    // A refusal leaves the notice up, and the next gesture asks again.
    this._ctx.resume().then(
      () => this.aoMudarEstado(),
      () => {},
    );
  }

  ganho(valor, saida) {
    const no = this._ctx.createGain();
    no.gain.value = valor;
    no.connect(saida);
    return no;
  }

  filtro(tipo, freq, saida, q = 1) {
    const no = this._ctx.createBiquadFilter();
    no.type = tipo;
    no.frequency.value = freq;
    no.Q.value = q;
    no.connect(saida);
    return no;
  }

  /** A compressor with the given parameters (threshold, knee, ratio, attack, release). */
  limitador(parametros, saida) {
    const no = this._ctx.createDynamicsCompressor();
    for (const [nome, valor] of Object.entries(parametros)) no[nome].value = valor;
    no.connect(saida);
    return no;
  }

  oscilador(onda, freq, saida) {
    const no = this._ctx.createOscillator();
    no.type = onda;
    no.frequency.value = freq;
    no.connect(saida);
    return no;
  }

  /** An oscillator, not yet started, that swings a parameter by ±`desvio`. */
  vibrato({ freq, desvio }, parametro) {
    return this.oscilador("sine", freq, this.ganho(desvio, parametro));
  }

  /** Endless white noise, not yet started. One buffer serves every voice of the context. */
  fonteDeRuido(saida) {
    this._ruido ??= this.amostras(this.SEGUNDOS_DE_RUIDO, () => this.entre(-1, 1));
    const fonte = this._ctx.createBufferSource();
    fonte.buffer = this._ruido;
    fonte.loop = true;
    fonte.connect(saida);
    return fonte;
  }

  /** A mono buffer filled by calling `proxima` once for each sample. */
  amostras(segundos, proxima) {
    const { sampleRate } = this._ctx;
    const buffer = this._ctx.createBuffer(1, Math.round(segundos * sampleRate), sampleRate);
    const canal = buffer.getChannelData(0);
    for (let i = 0; i < canal.length; i++) canal[i] = proxima();
    return buffer;
  }

  entre(minimo, maximo) {
    return minimo + Math.random() * (maximo - minimo);
  }

  /**
   * A gain that rises to `volume` in `ataque` seconds, stays there until `segura` and has died
   * away at `dur`. Exponential ramps cannot reach 0, so silence is the engine's `PISO`.
   */
  envelope(t, dur, { volume, ataque, segura, saida = this._mestre }) {
    const no = this.ganho(this.PISO, saida);
    const pico = Math.max(volume, this.PISO);
    no.gain.setValueAtTime(ataque > 0 ? this.PISO : pico, t);
    if (ataque > 0) no.gain.exponentialRampToValueAtTime(pico, t + ataque);
    if (segura) no.gain.setValueAtTime(pico, t + segura);
    no.gain.exponentialRampToValueAtTime(this.PISO, t + dur);
    return no;
  }

  /**
   * One note. `freq` is a number, or a list of frequencies to glide through, reached at the
   * `tempos` (by default, at the end). Options, beside those of `envelope`: `onda`, `passaBaixa`,
   * `vibrato`, `linear`, and `atraso` (seconds from now) or `inicio` (audio time).
   */
  tom(freq, dur, opcoes = {}) {
    const voz = { ...this.TOM_PADRAO, ...opcoes };
    const t = this._inicio(voz);
    let saida = this.envelope(t, dur, voz);
    if (voz.passaBaixa) saida = this.filtro("lowpass", voz.passaBaixa, saida);
    const oscilador = this.oscilador(voz.onda, [freq].flat()[0], saida);
    this._modular(oscilador.frequency, freq, t, dur, voz);
    this._soar(oscilador, t, dur);
  }

  /** Noise through a filter of the given `tipo` and `q`; otherwise as `tom`. */
  ruido(freq, dur, opcoes = {}) {
    const voz = { ...this.RUIDO_PADRAO, ...opcoes };
    const t = this._inicio(voz);
    const filtro = this.filtro(voz.tipo, [freq].flat()[0], this.envelope(t, dur, voz), voz.q);
    this._modular(filtro.frequency, freq, t, dur, voz);
    this._soar(this.fonteDeRuido(filtro), t, dur, Math.random());
  }

  /** Moves a parameter from the first of `valores` at time `t` through the others. */
  deslizar(parametro, [primeiro, ...demais], t, { tempos, linear = false }) {
    parametro.setValueAtTime(primeiro, t);
    demais.forEach((valor, i) => {
      if (linear) parametro.linearRampToValueAtTime(valor, t + tempos[i]);
      else parametro.exponentialRampToValueAtTime(valor, t + tempos[i]);
    });
  }

  _inicio({ inicio = this.agora(), atraso = 0 }) {
    return inicio + atraso;
  }

  _modular(parametro, freq, t, dur, { tempos = [dur], linear, vibrato }) {
    if (Array.isArray(freq)) this.deslizar(parametro, freq, t, { tempos, linear });
    if (vibrato) this._soar(this.vibrato(vibrato, parametro), t, dur);
  }

  _soar(fonte, t, dur, ...posicao) {
    fonte.start(t, ...posicao);
    fonte.stop(t + dur + this.FOLGA_DA_PARADA);
  }
}
