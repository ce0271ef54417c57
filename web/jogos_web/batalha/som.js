/* global SomSintetizado, aoAcaso */

/** The battle's sound: the synthesized engine without its limiter, voice cap and ducking. */
class SomDaBatalha extends SomSintetizado {
  static ATAQUE_DA_NOTA = 0.008;
  static ATAQUE_DO_RUIDO = 0.006;
  /** Landings closer than this would be heard as one, only loud enough to clip. */
  static PAUSA_ENTRE_POUSOS_MS = 90;

  volume = 0.5;
  SEGUNDOS_DE_RUIDO = 1;
  FOLGA_DA_PARADA = 0.02;
  TRILHA = {
    bpm: 116,
    // A minor, F, D minor, G, in semitones from middle C.
    acordes: [
      [-3, 0, 4, 9],
      [-7, -3, 0, 5],
      [-10, -7, -3, 2],
      [-5, -1, 2, 7],
    ],
    bumbo: "x...x...x..x....",
    caixa: "....x.......x...",
    chimbal: "..x...x...x...x.",
    baixo: "1.1...1.5...1...",
    arpejo: "4...5...6...5...",
    timbre: { caixa: 2000, baixo: "triangle", arpejo: "square", arpejoVol: 0.03 },
  };
  RUIDO_PADRAO = { tipo: "bandpass", q: 0.8, volume: 0.1 };

  #ultimaVez = new Map();
  /** Recorded lines by address, each a promise of its samples. */
  #gravacoes = new Map();
  #fala = { fonte: null, url: null, inicio: -Infinity };

  montar(ctx) {
    this._mestre = this.ganho(this.ligado ? this.volume : 0, ctx.destination);
    this._trilha = this.ganho(0, this._mestre);
    this.#fala.fonte = null;
  }

  alternar() {
    this.ligado = !this.ligado;
    if (this.ligado) this.ctx();
    this._mestre?.gain.setTargetAtTime(this.ligado ? this.volume : 0, this.agora(), 0.01);
    this.ligarMusica();
    this.avisar();
    this.tique();
  }

  /** All voices, the track's too, are unfiltered and have one attack. */
  tom(freq, dur, voz) {
    const simples = { ataque: SomDaBatalha.ATAQUE_DA_NOTA, passaBaixa: null };
    if (this.#audivel()) super.tom(freq, dur, { ...voz, ...simples });
  }

  ruido(freq, dur, voz) {
    if (this.#audivel()) super.ruido(freq, dur, { ...voz, ataque: SomDaBatalha.ATAQUE_DO_RUIDO });
  }

  /** A piece settles: `t` is 0 for a brick and 1 for a heavy one. */
  encaixe(t = 0) {
    if (!this.#folgou("encaixe")) return;
    this.tom([210 - 120 * t, 70], 0.16 + 0.1 * t, { onda: "sine", volume: 0.32 });
    this.ruido(1600 - 900 * t, 0.07 + 0.06 * t, { q: 1.2, volume: 0.1 + 0.06 * t });
  }

  queda() {
    if (!this.#folgou("queda")) return;
    this.ruido([2400, 500], 0.35, { q: 2, volume: 0.08 });
    this.tom([620, 240], 0.22, { volume: 0.05, atraso: 0.05 });
  }

  impacto(t = 1) {
    if (!this.#folgou("impacto")) return;
    this.tom([95, 32], 0.7 + 0.4 * t, { onda: "sine", volume: 0.5 });
    this.ruido([420, 90], 0.5 + 0.5 * t, { q: 0.7, volume: 0.32 });
    this.ruido(3000, 0.18, { q: 1.5, volume: 0.08, atraso: 0.02 });
  }

  desabar() {
    for (let i = 0; i < 6; i++) {
      this.ruido([600 - 60 * i, 120], 0.3, { volume: 0.18, atraso: 0.11 * i });
    }
    this.tom([70, 28], 1.2, { onda: "sine", volume: 0.4 });
  }

  dobro() {
    this.tons([660, 880, 1320], 0.14, { onda: "square", volume: 0.06, passo: 0.08 });
  }

  virada() {
    this.tom([160, 900], 0.5, { onda: "sawtooth", volume: 0.1 });
    this.tom(1200, 0.35, { onda: "square", volume: 0.05, atraso: 0.45 });
  }

  tique(ultimo = false) {
    this.tom(ultimo ? 1320 : 880, 0.09, { onda: "square", volume: 0.07 });
  }

  vitoria() {
    this.tons([392, 523, 659, 784, 1047], 0.4, { volume: 0.14, passo: 0.12 });
  }

  empilhar() {
    if (!this.#folgou("empilhar", 120)) return;
    this.tom(1046, 0.12, { onda: "sine", volume: 0.12 });
    this.tom(1568, 0.16, { onda: "sine", volume: 0.08, atraso: 0.05 });
  }

  toque() {
    if (this.#folgou("toque", 150)) this.tom(1900, 0.04, { onda: "sine", volume: 0.035 });
  }

  entrou() {
    this.tom(523, 0.1, { volume: 0.1 });
    this.tom(784, 0.16, { volume: 0.1, atraso: 0.08 });
  }

  /** Plays one of a side's recorded lines, never the same twice running. */
  async fala(urls, { intervalo = 15, prioridade = false } = {}) {
    const fala = this.#fala;
    if (!this.#audivel() || !urls?.length) return;
    const cedo = performance.now() - fala.inicio < intervalo * 1000;
    if (!prioridade && (fala.fonte || cedo)) return;
    const url = aoAcaso(urls.filter((outra) => outra !== fala.url)) ?? urls[0];
    Object.assign(fala, { url, inicio: performance.now() });
    if (!this.#gravacoes.has(url)) this.#gravacoes.set(url, this.#carregar(url));
    try {
      this.#tocarFala(await this.#gravacoes.get(url));
    } catch (erro) {
      this.#gravacoes.delete(url);
      console.warn("fala:", url, erro);
    }
  }

  async #carregar(url) {
    const resposta = await fetch(url);
    return this.ctx().decodeAudioData(await resposta.arrayBuffer());
  }

  #tocarFala(buffer) {
    const fala = this.#fala;
    const fonte = Object.assign(this.ctx().createBufferSource(), { buffer });
    fala.fonte?.stop();
    fala.fonte = fonte;
    fonte.onended = () => {
      if (fala.fonte === fonte) fala.fonte = null;
    };
    fonte.connect(this._mestre);
    fonte.start();
  }

  /** Locked audio plays nothing, so that nothing piles up to burst out at the first click. */
  #audivel() {
    return this.ligado && this.volume > 0 && this.rodando();
  }

  #folgou(efeito, ms = SomDaBatalha.PAUSA_ENTRE_POUSOS_MS) {
    if (performance.now() - (this.#ultimaVez.get(efeito) ?? -Infinity) < ms) return false;
    this.#ultimaVez.set(efeito, performance.now());
    return true;
  }
}

window.Som = new SomDaBatalha();
