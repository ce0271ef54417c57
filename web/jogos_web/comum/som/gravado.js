/* global MotorDeSom, Narrador, SinaisSonoros */
/* exported SomGravado */

/**
 * Sound like a broadcast: a background, recorded effects, a few synthesized cues and a narrator.
 * A game's profile replaces any of the constants below. See docs/audio.md.
 */
class SomGravado extends MotorDeSom {
  static LIMITADOR = { threshold: -14, knee: 6, ratio: 10, attack: 0.003, release: 0.25 };
  static CARREGADORES_DE_FALAS = 3;
  static ANTECEDENCIA_DA_BATIDA = 0.12;
  static REGISTRO = { maximo: 300, descarte: 100 };

  volume = 0.7;
  musica = 0.3;
  narrador = true;
  /** Whether the address parameter som=0 turns the sound off whatever the configuration says. */
  SOM_PELO_ENDERECO = false;

  /** Names of the files audio/<name>.mp3, and the one among them that loops as music. */
  SONS = [];
  TRILHA = null;
  VOLUME_TRILHA = 0.75;
  /** Level of the loop "torcida"; 0 in a game without a crowd. */
  VOLUME_TORCIDA = 0;
  DURACAO_DA_ONDA = 1.2;
  /** A level that every swell rises to, whatever the game asks; null to follow the game. */
  ONDA_FIXA = null;
  /** Drums made in the page: `{ passo(), tocar(n, inicio) }`, both called on the engine. */
  BATIDA = null;

  /** Repeated sounds: least gap, how far the rate varies, and copies of a name at once. */
  CURTO = { ms: 45, variacao: 0.08, maximo: Infinity };
  MAX_SIMULTANEOS = {};

  /** Name of the page global that lists the narrator's lines. */
  FALAS = null;
  FALA_FORTE = [];
  FORTE_SEMPRE_CORTA = false;
  FALA_DO_TIME = [];
  ANUNCIO = [];
  /** A busy narrator queues this many announcements; with 0 it retries one, as REPETICAO says. */
  FILA_DE_ANUNCIOS = 0;
  REPETICAO = { limite: 4, folga: 0 };
  RESPIRO = 1.2;
  VOLUME_VOZ = 1.15;
  TRILHA_SOB_A_VOZ = 0.3;

  VOLUME_BIP = 0.08;
  SUBIDA = SinaisSonoros.subida;
  ESTRONDO = SinaisSonoros.estrondo;
  PISO = 0.001;
  TOM_PADRAO = { onda: "triangle", volume: 1, ataque: 0 };
  RUIDO_PADRAO = { tipo: "bandpass", q: 1, volume: 1, ataque: 0.004 };

  /** Whether to keep `registro`, the last sounds played, for checking without listening. */
  REGISTRAR = false;
  registro = [];

  _buf = new Map();
  _efeitosCarregados = false;
  _ultimo = new Map();
  _narracao = new Narrador(this);

  /** The profile's `vozes` become methods that play only while the audio runs. */
  constructor({ vozes = {}, ...perfil }) {
    super();
    Object.assign(this, perfil);
    for (const [nome, voz] of Object.entries(vozes)) {
      this[nome] = (...argumentos) => {
        if (this.rodando()) voz.apply(this, argumentos);
      };
    }
  }

  /** Starts the sound. The promise tells when every file has been tried; it never rejects. */
  aplicar(config) {
    super.aplicar(config);
    if (this.SOM_PELO_ENDERECO && new URLSearchParams(location.search).get("som") === "0") {
      this.ligado = false;
    }
    this.narrador = config.narrador !== false;
    this._narracao.falas = window[this.FALAS] ?? [];
    return this.ctx() ? this.carregar() : Promise.resolve();
  }

  montar(ctx) {
    const limitador = this.limitador(SomGravado.LIMITADOR, ctx.destination);
    this._mestre = this.ganho(this.ligado ? this.volume : 0, limitador);
    this._trilha = this.ganho(this.musica * this.VOLUME_TRILHA, this._mestre);
    this._torcida = null;
    this._fundoLigado = null;
    this._tocando = new Map();
    this._narracao.esquecer();
  }

  recriar() {
    super.recriar();
    this.ctx();
    this.aoMudarEstado();
  }

  aoMudarEstado() {
    super.aoMudarEstado();
    this.ligarFundo();
  }

  alternar() {
    this.ligado = !this.ligado;
    this._mestre?.gain.setTargetAtTime(this.ligado ? this.volume : 0, this.agora(), 0.05);
    this.avisar();
  }

  /** Effects first, then the lines a few at a time, so that the game's own files get through. */
  async carregar() {
    await Promise.all(this.SONS.map((nome) => this._buscar(nome, `audio/${nome}.mp3`)));
    this._efeitosCarregados = true;
    this.ligarFundo();
    const pendentes = this._narracao.falas.values();
    const carregador = async () => {
      for (const { id } of pendentes) await this._buscar(`voz:${id}`, `audio/voz/${id}.mp3`);
    };
    await Promise.all(Array.from({ length: SomGravado.CARREGADORES_DE_FALAS }, carregador));
  }

  async _buscar(nome, endereco) {
    try {
      const resposta = await fetch(endereco);
      if (!resposta.ok) return;
      const dados = await resposta.arrayBuffer();
      this._buf.set(nome, await this._ctx.decodeAudioData(dados));
    } catch {
      // The game goes on without this sound.
    }
  }

  tem(nome) {
    return this._buf.has(nome);
  }

  /** Starts the loops and the drums' clock, once for each context. */
  ligarFundo() {
    if (!this.rodando() || !this._efeitosCarregados || this._fundoLigado) return;
    this._fundoLigado = this._ctx;
    this._proximo = this.agora() + 0.1;
    this._passo = 0;
    if (this.TRILHA) this.tocar(this.TRILHA, { loop: true, saida: this._trilha });
    if (this.VOLUME_TORCIDA > 0) {
      this._torcida = this.tocar("torcida", { loop: true, volume: this.VOLUME_TORCIDA })?.ganho;
    }
    this.aoLigarFundo?.();
  }

  /** Plays a loaded file. Answers `{ fonte, ganho, dur }`, or null when nothing plays. */
  tocar(nome, { volume = 1, loop = false, saida = this._mestre, taxa = 1 } = {}) {
    if (!this.rodando() || !this.tem(nome)) return null;
    const fonte = this._ctx.createBufferSource();
    const ganho = this.ganho(volume, saida);
    fonte.buffer = this._buf.get(nome);
    fonte.loop = loop;
    fonte.playbackRate.value = taxa;
    fonte.connect(ganho);
    fonte.start();
    if (!nome.startsWith("voz:")) {
      this.registrar(nome, { volume: Number(volume.toFixed(2)), taxa: Number(taxa.toFixed(2)) });
    }
    return { fonte, ganho, dur: fonte.buffer.duration / taxa };
  }

  /** A sound that repeats fast: thinned out, and varied so that a burst is not a machine gun. */
  curto(nome, volume = 1, ms = this.CURTO.ms, tom = 1) {
    if (!this.rodando()) return;
    const agora = performance.now();
    if (agora - (this._ultimo.get(nome) ?? -Infinity) < ms) return;
    const tocando = this._tocando;
    const copias = tocando.get(nome) ?? 0;
    if (copias >= (this.MAX_SIMULTANEOS[nome] ?? this.CURTO.maximo)) return;
    const { variacao } = this.CURTO;
    const copia = this.tocar(nome, { volume, taxa: tom * this.entre(1 - variacao, 1 + variacao) });
    if (!copia) return;
    this._ultimo.set(nome, agora);
    tocando.set(nome, copias + 1);
    copia.fonte.onended = () => tocando.set(nome, tocando.get(nome) - 1);
  }

  /** Asks for a line about a moment, naming the team `time` or the milestone `n` if one does. */
  falar(momento, time = null, n = null) {
    this._narracao.falar(momento, time, n);
  }

  /** Lowers the music for the `dur` seconds of a line. */
  abafar(dur) {
    const cheio = this.musica * this.VOLUME_TRILHA;
    const { gain } = this._trilha;
    const t = this.agora();
    gain.cancelScheduledValues(t);
    gain.setTargetAtTime(cheio * this.TRILHA_SOB_A_VOZ, t, 0.05);
    gain.setTargetAtTime(cheio, t + dur, 0.3);
  }

  /** The crowd rises and settles again. */
  onda(alto = 0.8) {
    if (!this.rodando() || !this._torcida) return;
    const { gain } = this._torcida;
    const t = this.agora();
    gain.cancelScheduledValues(t);
    gain.setTargetAtTime(this.ONDA_FIXA ?? alto, t, 0.1);
    gain.setTargetAtTime(this.VOLUME_TORCIDA, t + this.DURACAO_DA_ONDA, 0.6);
  }

  bip(agudo) {
    if (this.rodando()) SinaisSonoros.bip(this, agudo);
  }

  /** The arpeggio of a gift, longer and louder with its tier (0 to 4). */
  subida(faixa) {
    if (!this.rodando()) return;
    this.SUBIDA(this, faixa);
    this.registrar("subida", { faixa });
  }

  estrondo() {
    if (this.rodando()) this.ESTRONDO(this);
  }

  /** Schedules the drums made in the page; to be called on every animation frame. */
  quadro(parado) {
    if (!this.BATIDA || !this.rodando() || !this._fundoLigado) return;
    // Steps missed while no frames came are skipped, or they would all sound at once.
    this._proximo = Math.max(this._proximo, this.agora());
    while (this._proximo < this.agora() + SomGravado.ANTECEDENCIA_DA_BATIDA) {
      if (!parado) this.BATIDA.tocar.call(this, this._passo, this._proximo);
      this._passo++;
      this._proximo += this.BATIDA.passo.call(this);
    }
    this.aoQuadro?.(parado);
  }

  registrar(nome, detalhes) {
    if (!this.REGISTRAR) return;
    const { maximo, descarte } = SomGravado.REGISTRO;
    this.registro.push({ nome, ms: Math.round(performance.now()), ...detalhes });
    if (this.registro.length > maximo) this.registro.splice(0, descarte);
  }
}
