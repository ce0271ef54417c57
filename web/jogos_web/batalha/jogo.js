/* global Batalha, Conector, Config, Demo, GOLPES, Pacotes, Painel, RelogioDaRodada, Som, Tela,
   criarTeclado, montarConfiguradorDoJogo */

/** Wires the page together: packets into the rules, happenings onto the screen, and the rounds. */
class JogoDaBatalha {
  static PACIENCIA_COM_O_CONECTOR_MS = 3000;
  /** The scoreboard is redrawn this often even in silence, because a streak expires. */
  static PERIODO_DO_PLACAR_MS = 1000;
  static REMETENTES_DE_TESTE = 6;

  /** "rodada" or "vitoria". What arrives during "vitoria" already counts for the next round. */
  fase = "rodada";
  demo = false;

  tecla = criarTeclado(Painel, {
    " ": () => this.pausar(),
    n: () => (this.fase === "vitoria" ? this.proximaRodada() : this.encerrar()),
    r: () => this.zerar(),
    f: () => Tela.alternarFormato(),
    s: () => Som.alternar(),
    d: () => this.ligarDemo(),
    1: () => this.presenteTeste(0),
    2: () => this.presenteTeste(1),
  });

  iniciar() {
    const { chave, config, opcoes } = Config.carregar();
    this.config = config;
    this.batalha = window.batalha = new Batalha(config);
    this.relogio = new RelogioDaRodada(config.rodada);
    Som.aplicar(config);
    Tela.montar(config, opcoes.formato);
    Painel.montar(chave, config);
    const golpes = () => this.batalha.faixasAtaque().map(({ tipo }) => GOLPES[tipo]?.nome ?? tipo);
    const testar = (presente) => this.enviarTeste(presente);
    this.configurador = montarConfiguradorDoJogo("batalha", Painel, golpes, testar);
    this.#abrirRodada();
    if (opcoes.demo) this.ligarDemo();
    else this.#ligarConector(opcoes.porta);
    window.addEventListener("keydown", this.tecla);
    setInterval(() => this.#tique(), RelogioDaRodada.PERIODO_MS);
    setInterval(() => Tela.placar(this.batalha), JogoDaBatalha.PERIODO_DO_PLACAR_MS);
  }

  receber(pacote) {
    const jogo = { agora: Date.now(), faixa: this.configurador.faixa };
    Tela.contar(Pacotes.entregar(pacote, this.batalha, jogo), this.batalha);
  }

  pausar() {
    Tela.pausa(this.relogio.alternarPausa());
  }

  encerrar() {
    const { batalha, config } = this;
    if (this.fase !== "rodada") return;
    if (batalha.total() === 0) return this.zerar();
    // The scoreboard keeps these numbers while the round closes.
    Tela.placar(batalha);
    const resultado = batalha.encerrar();
    this.fase = "vitoria";
    Tela.tempo(0, { numero: resultado.numero });
    batalha.novaRodada();
    Tela.fimDeRodada(resultado, config.rodada.automatica ? config.rodada.vitoria : null, batalha);
    this.relogio.marcar(config.rodada.vitoria);
  }

  proximaRodada() {
    if (Tela.fechando) return;
    this.fase = "rodada";
    Tela.fecharVitoria();
    this.#abrirRodada();
  }

  zerar() {
    if (Tela.fechando) return;
    this.batalha.numero--;
    this.batalha.novaRodada();
    Tela.zerar();
    this.proximaRodada();
  }

  ligarDemo() {
    if (this.demo) return;
    this.demo = true;
    Demo.iniciar(
      this.config,
      (pacote) => this.receber(pacote),
      () => this.batalha.fracao(0),
    );
    this.#mostrarSinal();
  }

  presenteTeste(lado) {
    this.enviarTeste(Pacotes.presenteSorteado(this.config.lados[lado]));
  }

  /** `presente` is `{ nome, moedas }`, and may give `quantidade` and `total`. */
  enviarTeste(presente) {
    const remetente = Math.floor(Math.random() * JogoDaBatalha.REMETENTES_DE_TESTE);
    this.receber(Pacotes.deTeste(`teste${remetente}`, presente));
  }

  #ligarConector(porta) {
    const aoSinal = () => this.#mostrarSinal();
    const aoEvento = (pacote) => this.receber(pacote);
    Conector.iniciar(porta, { aoEvento, aoSinal, regras: this.batalha });
    setTimeout(aoSinal, JogoDaBatalha.PACIENCIA_COM_O_CONECTOR_MS);
  }

  #mostrarSinal() {
    Tela.sinal(Conector.ligado, this.demo);
  }

  #abrirRodada() {
    this.relogio.marcar();
    this.#mostrarTempo();
    Tela.placar(this.batalha);
  }

  #tique() {
    if (this.relogio.pausado) return;
    if (this.fase === "vitoria") return this.#tiqueDaVitoria();
    Tela.contar(this.batalha.tique(), this.batalha);
    this.#mostrarTempo();
    if (this.relogio.restante() === 0) this.#fimDoTempo();
  }

  #tiqueDaVitoria() {
    if (!this.config.rodada.automatica) return;
    Tela.contagemVitoria(this.relogio.restante());
    if (this.relogio.restante() === 0) this.proximaRodada();
  }

  /** A round with nothing scored has no countdown: a 3-2-1 for nothing only confuses. */
  #mostrarTempo() {
    const { restante, final, segundo } = this.relogio.ler(this.batalha.total() > 0);
    const { prorrogacao } = this.relogio;
    Tela.tempo(restante, { numero: this.batalha.numero, prorrogacao, final });
    if (segundo !== null) Tela.contagem(segundo);
  }

  #fimDoTempo() {
    Tela.contagem(null);
    const decisao = this.batalha.fimDoTempo(this.relogio.prorrogacoes);
    if (decisao === "recomecar") this.relogio.marcar();
    else if (decisao === "prorrogar") this.relogio.prorrogar();
    else this.encerrar();
  }
}

window.Jogo = new JogoDaBatalha();
window.Jogo.iniciar();
