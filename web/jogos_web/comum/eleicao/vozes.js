/* global FilaDeVozes, VOZES_CATALOGO, module */

/**
 * The narrator, effects and music of a two-sided game. Plain audio elements, made once and reused:
 * they work from local files, and a phone only lets one play after it has played inside a touch.
 */
class CentralDeVozes {
  static COPIAS_POR_EFEITO = 3;
  static FALA_SEM_DURACAO_MS = 6000;
  static FOLGA_DA_FALA_MS = 1000;
  static GESTOS = ["pointerdown", "touchend", "keydown"];
  /** A valid WAV with no samples, so that an element can be unlocked before it has a clip. */
  static SILENCIO =
    "data:audio/wav;base64,UklGRiQAAABXQVZFZm10IBAAAAABAAEAQB8AAEAfAAABAAgAZGF0YQAAAAA=";

  LOCUTORES = [
    { id: "masculina", nome: "Masculina" },
    { id: "feminina1", nome: "Feminina 1" },
    { id: "feminina2", nome: "Feminina 2" },
  ];
  ligado = true;
  volume = 0.8;
  locutor = this.LOCUTORES[0].id;
  base = "../comum/eleicao/audio/";
  /** The element of the music that should be playing, or null. Games may change its rate. */
  musicaAtual = null;

  #fila = null;
  #voz = null;
  #trilha = null;
  #efeitos = new Map();
  #preparando = new Set();
  #vez = 0;
  #vigia = null;
  #querAviso = true;
  #aviso = null;
  #registradas = new Set();

  iniciar({ base, volume, locutor, catalogo = VOZES_CATALOGO, efeitos = [], aviso = true } = {}) {
    this.base = base ?? this.base;
    this.volume = volume ?? this.volume;
    if (this.LOCUTORES.some(({ id }) => id === locutor)) this.locutor = locutor;
    this.#querAviso = aviso;
    this.#fila = new FilaDeVozes(catalogo);
    this.#voz = this.criarAudio();
    this.#trilha = Object.assign(this.criarAudio(), { loop: true });
    for (const nome of efeitos) this.#copiasDe(nome);
    this.destravarNoToque();
  }

  /** An audio element for a clip of the effects folder; without a name, an empty one. */
  criarAudio(nome) {
    const audio = new Audio(nome ? this.#enderecoDe(nome) : CentralDeVozes.SILENCIO);
    audio.setAttribute("playsinline", "");
    audio.preload = "auto";
    return audio;
  }

  /** Whether a line was started. `quem` is "narrador" or a side's index. */
  falar(momento, quem) {
    if (!this.#audivel() || !this.#fila) return false;
    const fala = this.#fila.pedir(momento, quem, performance.now());
    if (!fala) return false;
    const voz = this.#voz;
    voz.pause();
    const terminar = this.#vigiarFala(voz);
    voz.muted = false;
    voz.volume = this.volume;
    voz.src = this.base + fala.arquivo.replace(/^narrador\//, `narrador-${this.locutor}/`);
    voz.play().catch((erro) => {
      this.#bloqueado("fala bloqueada", erro);
      terminar();
    });
    return true;
  }

  efeito(nome, volume = 1) {
    if (!this.#audivel()) return;
    const copias = this.#copiasDe(nome);
    const audio = copias.find((copia) => copia.paused && !this.#preparando.has(copia)) ?? copias[0];
    this.#preparando.delete(audio);
    audio.muted = false;
    audio.currentTime = 0;
    audio.volume = Math.min(1, this.volume * volume);
    audio.play().catch(() => {});
  }

  /** Loops a clip in place of the current music; with no name, only stops it. */
  musica(nome, volume = 1) {
    const trilha = this.#trilha;
    const nivel = Math.min(1, this.volume * volume);
    trilha?.pause();
    this.musicaAtual = nome && this.ligado && nivel > 0 ? trilha : null;
    if (!this.musicaAtual) return;
    this.#preparando.delete(trilha);
    const src = this.#enderecoDe(nome);
    Object.assign(trilha, { src, muted: false, volume: nivel, playbackRate: 1 });
    this.#retomarMusica("música bloqueada");
  }

  alternar() {
    this.ligado = !this.ligado;
    if (this.ligado) return this.#retomarMusica("música bloqueada");
    this.#voz?.pause();
    this.musicaAtual?.pause();
  }

  /** Markup of the settings field that chooses the narrator's voice. */
  campoLocutor(atual) {
    const escolhido = this.LOCUTORES.find(({ id }) => id === atual) ?? this.LOCUTORES[0];
    const opcoes = this.LOCUTORES.map(
      ({ id, nome }) =>
        `<option value="${id}"${id === escolhido.id ? " selected" : ""}>${nome}</option>`,
    );
    return `<label>Voz do locutor<select name="locutor">${opcoes.join("")}</select></label>`;
  }

  destravarNoToque() {
    let primeiroToque = true;
    this.aoPoderTocar((gesto) => {
      if (gesto && primeiroToque) {
        primeiroToque = false;
        this.#registrar("primeiro toque no jogo");
        const todos = [this.#voz, this.#trilha, ...this.#efeitos.values()].flat();
        for (const audio of todos) if (audio !== this.musicaAtual) this.#preparar(audio);
      }
      this.#retomarMusica("música bloqueada no toque");
    });
  }

  /** Calls `tentar(gesto)` whenever blocked audio may start: on a gesture, or on coming back. */
  aoPoderTocar(tentar) {
    for (const gesto of CentralDeVozes.GESTOS) addEventListener(gesto, () => tentar(true), true);
    document.addEventListener("visibilitychange", () => {
      if (!document.hidden) tentar(false);
    });
  }

  /** Shows or hides the invitation to tap. Its look is `.aviso-de-som`, in disputa.css. */
  avisar(travado) {
    if (!this.#querAviso || !document.body) return;
    if (!this.#aviso) {
      const gesto = matchMedia("(pointer: coarse)").matches ? "Toque" : "Clique";
      this.#aviso = document.body.appendChild(document.createElement("div"));
      this.#aviso.className = "aviso-de-som";
      this.#aviso.textContent = `${gesto} na tela para ativar o som`;
    }
    this.#aviso.hidden = !travado;
  }

  #audivel() {
    return this.ligado && this.volume > 0;
  }

  #enderecoDe(nome) {
    return `${this.base}efeitos/${nome}.mp3`;
  }

  #copiasDe(nome) {
    if (!this.#efeitos.has(nome)) {
      const length = CentralDeVozes.COPIAS_POR_EFEITO;
      this.#efeitos.set(
        nome,
        Array.from({ length }, () => this.criarAudio(nome)),
      );
    }
    return this.#efeitos.get(nome);
  }

  /** Frees the queue when the line ends, fails or never reports back. Returns that ending. */
  #vigiarFala(voz) {
    const vez = ++this.#vez;
    const terminar = () => {
      // The late refusal of an interrupted line must not end the line that replaced it.
      if (vez !== this.#vez) return;
      this.#vez++;
      clearTimeout(this.#vigia);
      voz.onended = voz.onerror = voz.onloadedmetadata = null;
      this.#fila.terminou(performance.now());
    };
    const armar = (duracao) => {
      const { FOLGA_DA_FALA_MS, FALA_SEM_DURACAO_MS } = CentralDeVozes;
      const ms = Number.isFinite(duracao) ? duracao * 1000 + FOLGA_DA_FALA_MS : FALA_SEM_DURACAO_MS;
      clearTimeout(this.#vigia);
      this.#vigia = setTimeout(terminar, ms);
    };
    this.#preparando.delete(voz);
    voz.onended = voz.onerror = terminar;
    voz.onloadedmetadata = () => armar(voz.duration);
    armar(NaN);
    return terminar;
  }

  /** Plays an element mutely inside a gesture, so that it may play by itself from then on. */
  async #preparar(audio) {
    if (!audio.paused || this.#preparando.has(audio)) return;
    this.#preparando.add(audio);
    audio.muted = true;
    await audio.play().catch(() => {});
    // The game may have taken the element meanwhile, and then it plays on.
    if (!this.#preparando.delete(audio)) return;
    audio.pause();
    audio.currentTime = 0;
    audio.muted = false;
  }

  #retomarMusica(linhaDoBloqueio) {
    if (!this.ligado || !this.musicaAtual?.paused) return;
    this.musicaAtual.play().then(
      () => {
        this.#registrar("música tocando");
        this.avisar(false);
      },
      (erro) => this.#bloqueado(linhaDoBloqueio, erro),
    );
  }

  #bloqueado(linha, { name }) {
    this.#registrar(`${linha} (${name})`);
    if (name === "NotAllowedError") this.avisar(true);
  }

  /** Tells the phone app that frames the game why it may be silent; each line once. */
  #registrar(linha) {
    if (window.parent === window || this.#registradas.has(linha)) return;
    this.#registradas.add(linha);
    const mensagem = { quorrinplay: "registro", linha: `som: ${linha}`, urgente: true };
    window.parent.postMessage(mensagem, "*");
  }
}

const Vozes = new CentralDeVozes();

if (typeof module === "object") module.exports = { Vozes };
