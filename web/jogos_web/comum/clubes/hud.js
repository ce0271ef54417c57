/* global criarAvisoDeSinal, el, encurtar, escreverTexto, luminancia */
/* exported SIMBOLO_FORMA, negrito, arroba, pular, HudDosClubes */

const SIMBOLO_FORMA = { estrela: "⭐", coracao: "💖", raio: "⚡" };
const TIME_DESCONHECIDO = { nome: "", sigla: "", cor: "#888888", cor2: "#444444" };
const TEMPOS_DO_HUD = { faixa: 3300, presente: 4300, dica: 6500, trocaDeDica: 400 };

/** A template tag that gives page nodes: the values come out in bold, and always as text. */
function negrito(textos, ...valores) {
  return textos.flatMap((texto, i) => (i ? [el("b", "", valores[i - 1]), texto] : [texto]));
}

const arroba = (nome, maximo) => `@${encurtar(nome, maximo)}`;

/** A short swell of an element whose value has changed. */
function pular(elemento, escala = 1.22) {
  const quadros = [{ transform: `scale(${escala})` }, { transform: "scale(1)" }];
  elemento.animate(quadros, { duration: 350, easing: "ease-out" });
}

/**
 * The overlay that the club games share. A game's `Hud` extends it with `textosDoClassico(a, b)`,
 * `textosDaChamada(tipo)` and `ranking(partida, ev)`; see docs/club-games.md.
 */
class HudDosClubes {
  /** `nomes` and `simbolos` describe the game's gift effects; `cartoes` is how many cards stack. */
  constructor({ nomes, simbolos, cartoes = 2 }) {
    this.efeitos = { nomes, simbolos };
    this.cartoes = cartoes;
    this.a = this.b = null;
    this.prazos = new Map();
    this.preenchidos = new Set();
    this.dicas = [];
    this.dica = 0;
    this.chamadaNaTela = null;
  }

  montar(palco, cfg) {
    this.palco = palco;
    this.cfg = cfg;
    this.achados = new Map();
    this.sinal = criarAvisoDeSinal(this.$(".sem-sinal"));
    setInterval(() => this.trocarDica(), TEMPOS_DO_HUD.dica);
  }

  /** An element of the page's fixed skeleton, looked up once. */
  $(seletor) {
    if (!this.achados.has(seletor)) this.achados.set(seletor, this.palco.querySelector(seletor));
    return this.achados.get(seletor);
  }

  /** Shows an element, and hides it after `ms` if given. `conteudo` fills it until it hides. */
  mostrar(seletor, conteudo, ms) {
    const elemento = this.$(seletor);
    clearTimeout(this.prazos.get(seletor));
    if (conteudo) {
      elemento.replaceChildren(...conteudo.filter(Boolean));
      this.preenchidos.add(elemento);
    }
    elemento.toggleAttribute("hidden", false);
    if (ms !== undefined)
      this.prazos.set(
        seletor,
        setTimeout(() => this.esconder(seletor), ms),
      );
    return elemento;
  }

  esconder(...seletores) {
    for (const seletor of seletores) {
      clearTimeout(this.prazos.get(seletor));
      const elemento = this.$(seletor);
      elemento.toggleAttribute("hidden", true);
      if (this.preenchidos.delete(elemento)) elemento.replaceChildren();
    }
    if (seletores.includes(".resultado")) this.palco.classList.remove("com-resultado");
  }

  /** Puts an element on top of a stack that keeps `maximo` of them, each for `ms`. */
  empilhar(seletor, elemento, maximo, ms) {
    const pilha = this.$(seletor);
    pilha.prepend(elemento);
    while (pilha.childElementCount > maximo) pilha.lastChild.remove();
    setTimeout(() => elemento.remove(), ms);
  }

  // Clubs

  time(id) {
    return this.cfg.times.find((time) => time.id === id) ?? TIME_DESCONHECIDO;
  }

  /** The `cor` and `cor2` in which the overlay shows a club. */
  coresDe(id) {
    return this.time(id);
  }

  /** Gives an element the club's colours, `--c1` and `--c2`, and the `--tinta` that reads on them. */
  pintar(elemento, id) {
    const { cor, cor2 } = this.coresDe(id);
    elemento.style.setProperty("--c1", cor);
    elemento.style.setProperty("--c2", cor2);
    elemento.style.setProperty("--tinta", luminancia(cor) > 0.6 ? "#111" : "#fff");
    return elemento;
  }

  chip(id) {
    return this.pintar(el("span", "chip"), id);
  }

  /** A chip and the club's name, which is a word that the chat can type. */
  clube(id) {
    return el("span", "clube", this.chip(id), this.time(id).nome);
  }

  // The match

  /** A match between the clubs with the ids `a` and `b` starts. */
  classico(a, b, { revanche } = {}) {
    this.a = a;
    this.b = b;
    for (const lado of ["a", "b"]) {
      const { cor, cor2 } = this.coresDe(this[lado]);
      this.palco.style.setProperty(`--${lado}1`, cor);
      this.palco.style.setProperty(`--${lado}2`, cor2);
      escreverTexto(this.$(`.lado.${lado} .sigla`), this.time(this[lado]).sigla);
    }
    this.mostrar(".placar");
    this.esconderChamada();
    this.esconderRanking();
    const { titulo, convite, dicas } = this.textosEmCampo();
    const cartao = [
      el("h1", "", revanche ? "Revanche!" : titulo),
      el("div", "confronto", this.clube(a), el("i", "", "×"), this.clube(b)),
      el("p", "", ...convite),
    ];
    this.mostrar(".abertura", cartao, (this.cfg.tempos.abertura - 0.3) * 1000);
    this.usarDicas(dicas);
  }

  textosEmCampo() {
    return this.textosDoClassico(this.time(this.a).nome, this.time(this.b).nome);
  }

  /** Takes the match off the stage when the live starts over. */
  zerar() {
    this.a = this.b = null;
    this.esconder(".placar", ".abertura", ".ranking", ".resultado");
  }

  /** The number of side "a" or "b" on the scoreboard; it pops when it rises. */
  pontos(lado, n) {
    this.escreverNumero(this.$(`.lado.${lado} .gols`), n);
  }

  escreverNumero(elemento, n) {
    if (n > Number(elemento.textContent)) pular(elemento);
    escreverTexto(elemento, n);
    elemento.classList.toggle("longo", n >= 1000);
  }

  relogio(texto, acabando) {
    escreverTexto(this.$(".relogio"), texto);
    this.$(".relogio").classList.toggle("acabando", acabando);
  }

  /** The label in the middle of the scoreboard; `decisivo` marks the scoreboard for the styles. */
  rotulo(texto, decisivo = false) {
    escreverTexto(this.$(".meio .rotulo"), texto);
    this.$(".placar").classList.toggle("decisivo", decisivo);
  }

  // Passing notices

  /** A banner; `cor` is "", "ouro", "verde" or "vermelha". */
  faixa(texto, cor = "") {
    this.empilhar(".faixas", el("div", `faixa ${cor}`, texto), 2, TEMPOS_DO_HUD.faixa);
  }

  /** An effect's symbol and name. Glitter shows the symbol of its shape, when it has one. */
  descreverEfeito(efeito, forma) {
    const simbolo = (efeito === "brilho" && SIMBOLO_FORMA[forma]) || this.efeitos.simbolos[efeito];
    return `${simbolo} ${this.efeitos.nomes[efeito]}`;
  }

  presente({ nome, simbolo, quantidade, efeito, forma, time, desafiante, semTime }) {
    const sigla = this.time(time).sigla || this.time(time).nome;
    const linha = desafiante
      ? `força pro ${sigla} entrar`
      : this.descreverEfeito(efeito, forma) + (semTime ? ` · ${sigla}` : "");
    const grande = Object.keys(this.efeitos.nomes).indexOf(efeito) >= 3;
    const cartao = el(
      "div",
      grande ? "presente grande" : "presente",
      el("span", "simbolo", simbolo),
      el(
        "b",
        "",
        el("span", "", arroba(nome, 18)),
        quantidade > 1 && el("i", "", ` ×${quantidade}`),
      ),
      el("small", "", linha),
    );
    this.empilhar(".presentes", this.pintar(cartao, time), this.cartoes, TEMPOS_DO_HUD.presente);
  }

  /** The big sign. A line feed breaks the title. Returns the sign, for a game to add to. */
  resultado(titulo, sub, timeId, ms = 2400) {
    this.palco.classList.add("com-resultado");
    const conteudo = [el("h1", "", titulo), sub && el("p", "", sub)];
    return this.pintar(this.mostrar(".resultado", conteudo, ms), timeId);
  }

  /** The big screen of a top-tier gift; `ev` has the club and the sender, `de`. */
  mostrarTelao(titulo, linha, ev, segundos) {
    const conteudo = [el("h2", "", titulo), el("b", "", arroba(ev.de, 16)), el("p", "", linha)];
    this.pintar(this.mostrar(".telao", conteudo, segundos * 1000), ev.time);
  }

  /** Does nothing in a game without a big screen. */
  esconderTelao() {
    if (this.$(".telao")) this.esconder(".telao");
  }

  // Tips

  /** Each tip is a list of nodes, as `negrito` makes. */
  usarDicas(dicas) {
    this.dicas = dicas;
    this.dica = 0;
    this.$(".dica").replaceChildren(...dicas[0]);
  }

  trocarDica() {
    if (this.dicas.length < 2) return;
    const linha = this.$(".dica");
    linha.classList.add("trocando");
    setTimeout(() => {
      this.dica = (this.dica + 1) % this.dicas.length;
      linha.replaceChildren(...this.dicas[this.dica]);
      linha.classList.remove("trocando");
    }, TEMPOS_DO_HUD.trocaDeDica);
  }

  // Boards

  /** The call-out "aguardando" or "ocioso", with the clubs of the given ids, else all of them. */
  chamada(tipo, timesEmCampo) {
    const ids = timesEmCampo?.length ? timesEmCampo : this.cfg.times.map((time) => time.id);
    const antes = this.chamadaNaTela;
    // The warm-up asks again at every comment, mostly for the same clubs.
    if (antes?.tipo === tipo && String(antes.ids) === String(ids)) return;
    this.chamadaNaTela = { tipo, ids };
    const { titulo, texto, dicas } = this.textosDaChamada(tipo);
    const clubes = el("div", "clubes", ...ids.map((id) => this.clube(id)));
    const quadro = this.mostrar(".chamada", [el("h1", "", titulo), el("p", "", texto), clubes]);
    quadro.dataset.tipo = tipo;
    if (dicas && antes?.tipo !== tipo) this.usarDicas(dicas);
  }

  esconderChamada() {
    this.chamadaNaTela = null;
    this.esconder(".chamada");
  }

  /**
   * The result board. `placar` is [winner's, loser's]; `destaques` is the game's list of viewers:
   * `{ titulo, vazio, linhas }`, each line `{ time, nome, n }`.
   */
  mostrarRanking(partida, { titulo, vencedor, placar, destaques }) {
    const pessoas = destaques.linhas.map(({ time, nome, n }) => [
      time,
      arroba(nome, 18),
      `⚽ ${n}`,
    ]);
    const times = partida.rankingTimes().slice(0, 3);
    const vitorias = times.map(({ time, vitorias }) => [
      time,
      this.time(time).nome,
      `🏆 ${vitorias}`,
    ]);
    const campeao = `🏆 ${this.time(vencedor).nome} ${placar.join(" × ")}`;
    this.linhaDaProxima = { elemento: el("p", "proxima"), chave: "" };
    this.mostrar(".ranking", [
      el("h1", "", titulo),
      el("div", "campeao", this.chip(vencedor), campeao),
      this.tabela(destaques.titulo, pessoas, destaques.vazio),
      vitorias.length > 0 && this.tabela("Vitórias", vitorias),
      this.linhaDaProxima.elemento,
    ]);
    this.esconderTelao();
  }

  tabela(titulo, linhas, vazio) {
    const itens = linhas.map(([time, nome, valor], i) =>
      el(
        "li",
        "",
        el("i", "", i + 1),
        this.chip(time),
        el("span", "nome", nome),
        el("b", "", valor),
      ),
    );
    if (!itens.length) itens.push(el("li", "vazio", vazio));
    return el("section", "", el("h2", "", titulo), el("ol", "", ...itens));
  }

  /** The line under the result board; `desafiante` is a club id, or null for a rematch. */
  proxima(seg, desafiante, vencedor) {
    const linha = this.linhaDaProxima;
    const par = desafiante
      ? `${this.time(vencedor).sigla} × ${this.time(desafiante).sigla}`
      : "revanche";
    if (linha.chave === `${par} ${seg}`) return;
    linha.chave = `${par} ${seg}`;
    const contagem = negrito`Próximo clássico: ${par} em ${seg}`;
    linha.elemento.replaceChildren(...contagem, el("br"), "Comente outro time pra desafiar");
  }

  esconderRanking() {
    this.esconder(".ranking");
  }
}
