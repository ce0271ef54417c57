/* global GOLPES, LADOS, Som, Torres, coresDaFesta, criarAvatar, criarNick, el, mostrarPor,
   normalizar, textoMetros */
/* exported Faixas */

/**
 * The big messages, one at a time: attacks first, then a lead change, then the big gifts' banners.
 * Attacks and lead changes are the announcements; they cut a gift's banner short.
 */
class Faixas {
  /** Gift banners that may wait. Announcements all wait: each tells of something on the towers. */
  static PRESENTES_NA_FILA = 4;
  static DURACAO_MS = { presente: 2800, ataque: 1900, virada: 1700 };

  presentes = [];
  ataques = [];
  virada = null;
  /** `{ tipo, elemento, ate }` of the message on the screen. */
  atual = null;

  /** `falar(lado, momento)` asks for one of a side's recorded lines. */
  constructor(palco, cfg, falar) {
    Object.assign(this, { palco, cfg, falar });
  }

  /** A full queue drops its second-oldest banner, so that the banners keep up with the live. */
  pedirPresente(evento) {
    if (this.presentes.push(evento) > Faixas.PRESENTES_NA_FILA) this.presentes.splice(1, 1);
  }

  pedirAtaque(evento) {
    this.ataques.push(evento);
  }

  pedirVirada(evento) {
    this.virada = evento;
  }

  limpar() {
    this.atual?.elemento.remove();
    Object.assign(this, { presentes: [], ataques: [], virada: null, atual: null });
  }

  quadro() {
    const anuncio = this.ataques.length > 0 || this.virada !== null;
    if (this.atual) {
      const cortada = anuncio && this.atual.tipo === "presente";
      if (!cortada && performance.now() < this.atual.ate) return;
      this.atual.elemento.remove();
      this.atual = null;
    }
    if (this.ataques.length > 0) this.#mostrarAtaque(this.ataques.shift());
    else if (this.virada) this.#mostrarVirada(this.virada);
    else if (this.presentes.length > 0) this.#mostrarPresente(this.presentes.shift());
  }

  #mostrar(tipo, lado, ...conteudo) {
    const duracao = Faixas.DURACAO_MS[tipo];
    const elemento = el("div", `faixa-${tipo} ${LADOS[lado]}`, ...conteudo);
    mostrarPor(this.palco.querySelector(`.camada-${tipo}`), elemento, duracao);
    this.atual = { tipo, elemento, ate: performance.now() + duracao };
  }

  #mostrarPresente(evento) {
    const { lado, quem, pontos, dobrado } = evento;
    const metros = el("b", "", `+${textoMetros(pontos)}${dobrado ? " (2×)" : ""}`);
    const feito = el("p", "", this.#descrever(evento));
    this.#mostrar("presente", lado, criarAvatar(quem), criarNick(quem), feito, metros);
  }

  #descrever({ lado, presente, quantidade, liberado }) {
    const { nome, presente: simbolo } = this.cfg.lados[lado];
    if (this.cfg.ultraSeguro) return `reforçou a torre do ${nome}`;
    if (liberado) return `escolheu o ${nome} e o presente entrou na torre`;
    const doLado = simbolo.aceitos.map(normalizar).includes(normalizar(presente));
    const quantos = quantidade > 1 ? `${quantidade}× ` : "";
    return `mandou ${quantos}${doLado ? simbolo.nome : presente} pra torre do ${nome}`;
  }

  #mostrarAtaque({ ataque, lado, alvo, quem, metros }) {
    const { icone, nome } = GOLPES[ataque] ?? GOLPES.vento;
    const autor = el("b", "", criarNick(quem));
    const estrago = [el("em", "", textoMetros(metros)), ` do ${this.cfg.lados[alvo].nome}!`];
    const frase = el("p", "", autor, " DERRUBOU ", ...estrago);
    this.#mostrar("ataque", lado, el("h2", "", el("span", "", icone), `${nome}!`), frase);
  }

  #mostrarVirada({ lado }) {
    const listras = el("div", "listras", ...Array.from({ length: 5 }, () => el("i")));
    const frase = el("p", "", `A torre do ${this.cfg.lados[lado].nome} passou`);
    const cores = coresDaFesta(this.cfg.lados[lado]);
    this.virada = null;
    this.#mostrar("virada", lado, listras, el("h2", "", "Virada!"), frase);
    Som.virada();
    this.falar(lado, "virada");
    Torres.tremer(16);
    for (const x of [0.2, 0.8]) Torres.explodir(x * Torres.L.W, 0.4 * Torres.L.H, cores, 70, 16);
    Torres.chuva(cores, 160);
  }
}
