/* global Config, Disputa, Pacotes, Painel, Palco, RelogioDaRodada, Tela, Urna, Urnas, Vozes,
   criarTeclado, iniciarLaco, montarConfiguradorDoJogo */

/** The flow of the rounds: "rodada" → "apuracao" (the count) → "vitoria" (the winner). */
const Jogo = {
  EFEITOS: ["rufar", "confete", "fanfarra", "urna-confirma", "tecla"],
  MUSICA: "musica-urna",
  /** The count takes 4 s, and its last figures must stay long enough to be read. */
  APURACAO: { minimo: 4.6, padrao: 6 },
  TESTADORES: 6,

  fase: "rodada",
  resultado: null,

  iniciar() {
    const { chave, config, opcoes } = Config.carregar();
    const candidatos = Disputa.candidatos(config);
    this.config = config;
    this.urna = window.urna = new Urna(config, candidatos);
    this.relogio = new RelogioDaRodada(config.rodada);

    Tela.montar(document.getElementById("palco"), candidatos);
    this.palco = new Palco({
      formato: opcoes.formato,
      aoEscalar: (medidas) => Tela.dimensionar(medidas),
    });
    this.palco.aplicar();
    Painel.montar(chave, config);
    const testar = (presente) => this.presenteTeste(presente);
    const configurador = montarConfiguradorDoJogo("urna", Painel, () => Urna.ESCOLHAS, testar);
    config.faixa = (nome, moedas) => configurador.faixa(nome, moedas);

    Disputa.iniciarVozes(config, this.EFEITOS);
    Disputa.tocarMusica(this.MUSICA, config);
    Vozes.falar("entrada", "narrador");

    this.abrirRodada();
    const receber = (pacote) => this.receber(pacote);
    this.live = Disputa.conectar({ opcoes, lados: this.urna.lados, receber, sinal: Tela.sinal });
    addEventListener("keydown", criarTeclado(Painel, this.teclas(candidatos)));
    setInterval(() => this.tique(), RelogioDaRodada.PERIODO_MS);
    iniciarLaco((dt) => Tela.quadro(dt));
  },

  teclas(candidatos) {
    return {
      " ": () => Tela.pausa(this.relogio.alternarPausa()),
      n: () => (this.fase === "rodada" ? this.encerrarRodada() : this.proximaRodada()),
      r: () => this.zerar(),
      f: () => this.palco.alternar(),
      s: () => {
        Vozes.alternar();
        Disputa.tocarMusica(this.MUSICA, this.config);
      },
      d: () => this.live.ligarDemo(),
      1: () => this.presenteTeste(Pacotes.presenteSorteado(candidatos[0])),
      2: () => this.presenteTeste(Pacotes.presenteSorteado(candidatos[1])),
    };
  },

  receber(pacote) {
    Tela.contar(this.urna.receber(pacote), this.urna);
  },

  /** A test gift takes the side rules of any gift: one that names no side waits for a side. */
  presenteTeste(presente) {
    const id = `teste${Math.floor(Math.random() * this.TESTADORES)}`;
    this.receber(Pacotes.deTeste(id, presente));
  },

  tique() {
    if (this.relogio.pausado) return;
    if (this.fase === "rodada") return this.tiqueDaRodada();
    const restante = this.relogio.restante();
    if (this.fase === "apuracao") {
      if (restante === 0) this.mostrarEleito();
    } else if (this.config.rodada.automatica) {
      if (restante > 0) Tela.proxima(restante);
      else this.proximaRodada();
    }
  },

  tiqueDaRodada() {
    const { restante, segundo } = this.mostrarRelogio();
    if (segundo === 10) Vozes.falar("retaFinal", "narrador");
    if (segundo === 5) Vozes.efeito("rufar");
    if (restante > 0) return;
    const desfecho = this.urna.fimDoTempo(this.relogio.prorrogacoes);
    if (desfecho === "recomecar") this.relogio.marcar();
    else if (desfecho === "prorrogar") this.relogio.prorrogar();
    else this.encerrarRodada();
  },

  mostrarRelogio() {
    const leitura = this.relogio.ler(this.urna.total() > 0);
    Tela.relogio(this.relogio.prorrogacao ? "PRORROGAÇÃO" : `RODADA ${this.urna.numero}`, leitura);
    return leitura;
  },

  abrirRodada() {
    this.fase = "rodada";
    this.relogio.marcar();
    this.mostrarRelogio();
    Tela.placar(this.urna);
  },

  encerrarRodada() {
    const { urna, APURACAO } = this;
    if (urna.total() === 0) return this.zerar();
    this.resultado = urna.encerrar();
    this.fase = "apuracao";
    Tela.relogio(`RODADA ${urna.numero}`, { restante: 0 });
    this.live.anotar(`fase: apuração da rodada ${urna.numero}`, true);
    // The next round opens at once: a gift sent during the count must not be lost.
    urna.novaRodada();
    Urnas.limpar();
    Tela.apuracao(this.resultado);
    Tela.placar(urna);
    this.relogio.marcar(Math.max(APURACAO.minimo, this.config.rodada.apuracao || APURACAO.padrao));
  },

  mostrarEleito() {
    const { vitoria, automatica } = this.config.rodada;
    this.fase = "vitoria";
    this.live.anotar("fase: eleito", true);
    Tela.eleito(this.resultado, automatica ? vitoria : null);
    this.relogio.marcar(vitoria);
  },

  proximaRodada() {
    if (this.fase === "apuracao") this.mostrarEleito();
    this.live.anotar("fase: nova rodada", true);
    Tela.fecharEleito();
    this.abrirRodada();
    Vozes.falar("largada", "narrador");
  },

  /** Starts the same round again, with no votes. */
  zerar() {
    if (this.fase !== "rodada") this.proximaRodada();
    this.urna.numero--;
    this.urna.novaRodada();
    Urnas.limpar();
    this.abrirRodada();
  },
};

window.Jogo = Jogo;
Jogo.iniciar();
