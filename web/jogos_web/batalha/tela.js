/* global ATAQUES, Bolhas, Cenario, Faixas, LADOS, Marcador, Palco, Som, TelaDeVitoria, Torres,
   corComAlfa, criarNick, el, encolherAteCaber, iniciarLaco, misturarCor, montarLegendas,
   mostrarPor, textoMetros */
/* exported Tela */

/** Everything on the stage that is markup. It decides nothing: it shows what the rules say. */
class TelaDaBatalha {
  static FECHAMENTO_MS = 1800;
  static PAUSA_ENTRE_VIRADAS_MS = 2600;
  static PAUSA_ENTRE_ALERTAS_MS = 5000;
  static PALCO_PARADO_MS = 20000;
  /** The least font size of each text that shrinks to fit. */
  static MENORES_LETRAS = { ".lado .nome": 30, ".tecla strong": 34, ".cartao strong": 38 };

  /** From the end of the clock until the victory screen opens. */
  fechando = false;
  emVitoria = false;

  #viradaLivreEm = 0;
  #alertaLivreEm = 0;
  #ultimoPresente = 0;
  #fimDoAlerta = null;
  /** The rules, while the scoreboard has changes to show. It is redrawn once a frame at most. */
  #placarPendente = null;
  /** The timers of attacks that are yet to hit and be announced. */
  #golpesACaminho = new Set();

  #mostradores = {
    pontos: (evento, lista) => this.#pontos(evento, lista),
    tijolinho: (evento) => this.#tijolinho(evento),
    ataque: (evento) => this.#ataque(evento),
    pendente: (evento) => this.#pendente(evento),
    escolha: ({ lado }) => this.marcador.novoTorcedor(lado),
    comentouPresente: (evento) => this.#comentouPresente(evento),
    virada: (evento) => this.#virada(evento),
    meta: () => this.#meta(),
    dobro: (evento) => this.#abrirDobro(evento),
    dobroFim: () => this.#fecharDobro(),
  };

  montar(cfg, formatoForcado) {
    const palco = (this.raiz = document.getElementById("palco"));
    this.cfg = cfg;
    this.seguro = cfg.modoSeguro !== false;
    palco.classList.toggle("seguro", this.seguro);
    cfg.lados.forEach((lado, i) => this.#pintarLado(LADOS[i], lado));
    Cenario.montar(palco, cfg);
    montarLegendas(palco, cfg);
    this.marcador = new Marcador(palco, cfg, this.seguro);
    this.faixas = new Faixas(palco, cfg, (lado, momento) => this.falar(lado, momento));
    this.bolhas = [0, 1].map((lado) => new Bolhas(this.#achar(".bolhas"), lado));
    this.vitoria = new TelaDeVitoria(this.#achar(".vitoria"), cfg, this.seguro);
    Torres.montar(this.#achar(".torres"), cfg);
    Torres.aoPousar = (evento, lado) => {
      if (!this.emVitoria && this.bolhas[lado].pedir(evento)) this.marcador.pular(lado);
    };
    this.palco = new Palco({
      formato: formatoForcado,
      aoMudar: ({ formato, altura }) => {
        Torres.formato(formato, altura);
        this.#ajustarNomes();
      },
      aoEscalar: ({ escala }) => Torres.pintor.dimensionar(escala * Math.min(2, devicePixelRatio)),
    });
    this.aplicarFormato();
    document.fonts.ready.then(() => this.#ajustarNomes());
    iniciarLaco((dt) => this.quadro(dt));
  }

  aplicarFormato() {
    this.palco.aplicar();
  }

  alternarFormato() {
    this.palco.alternar();
  }

  quadro(dt) {
    // The canvas goes first: its lettering makes the browser restyle whatever markup has changed.
    Torres.quadro(dt);
    this.faixas.quadro();
    if (this.#placarPendente) this.placar(this.#placarPendente);
    for (const bolhas of this.bolhas) bolhas.quadro(this.palco.formato);
    if (!this.fechando) this.marcador.alturas(Torres.alturas());
    const parado = performance.now() - this.#ultimoPresente > TelaDaBatalha.PALCO_PARADO_MS;
    this.raiz.classList.toggle("parado", parado && !this.emVitoria);
  }

  placar(batalha) {
    this.#placarPendente = null;
    if (!this.fechando) this.marcador.desenhar(batalha);
  }

  tempo(segundos, estado) {
    this.marcador.tempo(segundos, estado);
  }

  contar(acontecidos, batalha) {
    for (const evento of acontecidos) this.#mostradores[evento.tipo](evento, acontecidos);
    if (acontecidos.length > 0) this.#placarPendente = batalha;
  }

  /** From 10 to 4 only the clock beats; the last three numbers fill the screen. */
  contagem(n) {
    const camada = this.#achar(".contagem");
    camada.replaceChildren();
    if (n === null) return;
    Som.tique(n <= 3);
    if (n <= 3) mostrarPor(camada, el("b", "", n), 1000);
  }

  fimDeRodada(resultado, segundos, batalha) {
    const { vencedor } = resultado;
    this.fechando = this.emVitoria = true;
    this.#limpar();
    this.contagemVitoria(segundos);
    this.marcador.alturas(resultado.pontos);
    Torres.encerrar(vencedor);
    Torres.chuva(this.vitoria.cores(vencedor), 120);
    setTimeout(() => {
      this.fechando = false;
      Torres.zerar();
      this.#soEfeitos(true);
      this.vitoria.abrir(resultado);
      Som.vitoria();
      if (vencedor >= 0) this.falar(vencedor, "vitoria");
      this.placar(batalha);
    }, TelaDaBatalha.FECHAMENTO_MS);
  }

  contagemVitoria(segundos) {
    this.vitoria.contagem(segundos);
  }

  fecharVitoria() {
    if (!this.emVitoria) return;
    this.emVitoria = false;
    this.#soEfeitos(false);
    this.vitoria.fechar();
  }

  /** Takes everything of the current round off the stage. */
  zerar() {
    this.#limpar();
    Torres.zerar();
  }

  sinal(ok, demo) {
    this.#achar(".sem-sinal").hidden = ok || demo;
  }

  pausa(on) {
    this.#achar(".pausa").hidden = !on;
  }

  falar(lado, momento) {
    const intervalo = this.cfg.fala?.intervalo;
    if (!(intervalo > 0)) return;
    Som.fala(this.cfg.lados[lado].falas, { intervalo, prioridade: momento === "vitoria" });
  }

  #achar(seletor) {
    return this.raiz.querySelector(seletor);
  }

  /** Mixed here, because the browsers of broadcasting programs cannot mix colours in CSS. */
  #pintarLado(classe, { cor, corEscura, acento }) {
    const tons = {
      "": cor,
      "-escura": corEscura,
      "-acento": acento,
      "-claro": misturarCor(cor, "#FFFFFF", 0.45),
      "-meio": misturarCor(cor, "#FFFFFF", 0.5),
      "-sombra": corComAlfa(corEscura, 0.88),
    };
    for (const [nome, tom] of Object.entries(tons)) {
      this.raiz.style.setProperty(`--${classe}${nome}`, tom);
    }
  }

  #ajustarNomes() {
    for (const [seletor, minimo] of Object.entries(TelaDaBatalha.MENORES_LETRAS)) {
      for (const nome of this.raiz.querySelectorAll(seletor)) encolherAteCaber(nome, minimo);
    }
  }

  #soEfeitos(on) {
    Torres.soEfeitos = on;
    this.raiz.classList.toggle("so-efeitos", on);
  }

  #limpar() {
    this.contagem(null);
    this.#fecharDobro();
    this.faixas.limpar();
    for (const bolhas of this.bolhas) bolhas.limpar();
    for (const relogio of this.#golpesACaminho) clearTimeout(relogio);
    this.#golpesACaminho.clear();
  }

  #pontos(evento, lista) {
    Som.empilhar();
    this.#ultimoPresente = performance.now();
    Torres.empilhar(evento);
    if (!evento.destaque || this.emVitoria) return;
    // An attack's announcement takes the banner's place.
    if (!lista.some(({ tipo }) => tipo === "ataque")) this.faixas.pedirPresente(evento);
    this.falar(evento.lado, "presente");
  }

  #tijolinho(evento) {
    if (evento.fonte === "seguiu") Som.entrou();
    else Som.toque();
    Torres.empilhar(evento);
  }

  #ataque(evento) {
    Torres.atacar(evento);
    if (this.emVitoria) return;
    this.falar(evento.lado, "ataque");
    const anunciar = () => {
      this.#golpesACaminho.delete(relogio);
      this.faixas.pedirAtaque(evento);
    };
    const relogio = setTimeout(anunciar, 1000 * (ATAQUES[evento.ataque] ?? ATAQUES.vento).antes);
    this.#golpesACaminho.add(relogio);
  }

  #virada(evento) {
    if (this.emVitoria || performance.now() < this.#viradaLivreEm) return;
    this.#viradaLivreEm = performance.now() + TelaDaBatalha.PAUSA_ENTRE_VIRADAS_MS;
    this.faixas.pedirVirada(evento);
  }

  #meta() {
    this.marcador.festejarMeta();
    Torres.chuva(["#fff", ...this.cfg.lados.map(({ cor }) => cor)], 120);
  }

  #pendente({ quem, pontos }) {
    const [um, outro] = this.cfg.lados.map(({ comandos: [primeiro = ""] }) => primeiro);
    this.#alertar(quem, `, comente ${um} ou ${outro} pra empilhar +${textoMetros(pontos)}`, 8000);
  }

  #comentouPresente({ quem, lado }) {
    if (performance.now() < this.#alertaLivreEm) return;
    this.#alertaLivreEm = performance.now() + TelaDaBatalha.PAUSA_ENTRE_ALERTAS_MS;
    const feito = this.seguro ? "entrou no time" : "escolheu o lado";
    this.#alertar(quem, ` ${feito} ${this.cfg.lados[lado].nome}`, 4000);
  }

  #alertar(quem, texto, ms) {
    this.#achar(".alerta").replaceChildren(criarNick(quem), texto);
    this.raiz.classList.add("em-alerta");
    clearTimeout(this.#fimDoAlerta);
    this.#fimDoAlerta = setTimeout(() => this.raiz.classList.remove("em-alerta"), ms);
  }

  #abrirDobro({ lado, segundos }) {
    const prazo = `pra torre do ${this.cfg.lados[lado].nome} · só nos próximos ${segundos} s`;
    const partes = [el("h2", "", "Próximo presente vale 2×"), el("p", "", prazo), el("i")];
    mostrarPor(this.#achar(".dobro"), el("div", LADOS[lado], ...partes), segundos * 1000);
    Torres.dobroLado = lado;
    Som.dobro();
  }

  #fecharDobro() {
    this.#achar(".dobro").replaceChildren();
    Torres.dobroLado = -1;
  }
}

const Tela = new TelaDaBatalha();
