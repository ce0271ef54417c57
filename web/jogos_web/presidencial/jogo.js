/* global Cena, Config, Corrida, Disputa, EFEITOS_DA_CORRIDA, Espera, Hud, Pacotes, Painel, Palco,
   Som, Vozes, criarTeclado, iniciarLaco, montarConfiguradorDoJogo */

/** The flow of the races: "largada" → "correndo" → "chegada" (the photo finish) → "podio". */
const Jogo = {
  CONTAGEM: ["3", "2", "1"],
  SEGUNDOS_PARADOS: 0.8,
  /** The photo shows after this many seconds even when the scene has not frozen. */
  ESPERA_PELA_FOTO: 4,
  TESTADORES: 3,

  fase: "largada",
  faseT: 0,
  pausado: false,
  espera: new Espera(),
  /** How many numbers of the count have shown, the finish happening, and when its photo showed. */
  contados: 0,
  chegada: null,
  fotoEm: null,
  ladoDoUltimoTeste: 0,

  iniciar() {
    const { chave, config, opcoes } = Config.carregar();
    const candidatos = Disputa.candidatos(config);
    Object.assign(this, { config, candidatos, corrida: new Corrida(config, candidatos) });

    this.montarPalco(opcoes.formato ?? "vertical");
    Painel.montar(chave, config);
    const escolhas = () =>
      this.corrida.faixas.map(({ efeito }) => EFEITOS_DA_CORRIDA[efeito].escolha);
    const testar = (presente) => this.testarEscolha(presente);
    const configurador = montarConfiguradorDoJogo("presidencial", Painel, escolhas, testar);
    config.faixa = (nome, moedas) => configurador.faixa(nome, moedas);
    Som.iniciar(config);

    this.prepararLargada();
    this.conectar(opcoes);
    addEventListener("keydown", criarTeclado(Painel, this.teclas()));
    iniciarLaco((dt) => this.pausado || this.quadro(dt));
  },

  montarPalco(formato) {
    const elemento = document.getElementById("palco");
    const artes = this.candidatos.map(({ arte }) => arte);
    Hud.montar(elemento, this.candidatos);
    Cena.montar(elemento.querySelector(".cena"), formato, this.candidatos, artes).then(() =>
      Hud.cabecas(),
    );
    const aoEscalar = (medidas) => {
      Cena.formato(medidas.formato, medidas.altura);
      Cena.dimensionar(medidas.escala);
      Hud.medir(medidas);
      // Resizing wipes the canvas, and a paused game would stay black.
      Cena.quadro(0, this.corrida, this.fase);
    };
    this.palco = new Palco({ elemento, formato, aoEscalar });
    this.palco.aplicar();
  },

  conectar(opcoes) {
    const presentes = [...Disputa.PRESENTES_DA_DEMO];
    presentes.splice(2, 0, { nome: "Finger Heart", moedas: 5, peso: 8 });
    this.live = Disputa.conectar({
      opcoes,
      lados: this.corrida.lados,
      receber: (pacote) => this.receber(pacote),
      sinal: Hud.sinal,
      demo: { semente: opcoes.semente, ritmo: 1.2, presentes },
    });
  },

  teclas() {
    const testar = (lado) =>
      this.presenteTeste(lado, Pacotes.presenteSorteado(this.candidatos[lado]));
    return {
      " ": () => {
        this.pausado = !this.pausado;
        Hud.pausa(this.pausado);
      },
      n: () => this.novaLargada(),
      r: () => {
        Object.assign(this.corrida, { serie: [0, 0], numero: 0 });
        this.novaLargada();
      },
      f: () => this.palco.alternar(),
      s: () => Som.alternar(),
      d: () => this.live.ligarDemo(),
      1: () => testar(0),
      2: () => testar(1),
    };
  },

  /** The configurator's test goes to the side that the gift names, or to each side in turn. */
  testarEscolha(presente) {
    let lado = this.corrida.lados.ladoDoPresente(presente.nome);
    if (lado < 0) lado = this.ladoDoUltimoTeste = 1 - this.ladoDoUltimoTeste;
    this.presenteTeste(lado, presente);
  },

  /** The sender comments first, so that the gift never waits for a side. */
  presenteTeste(lado, presente) {
    const id = `teste${lado}${Math.floor(Math.random() * this.TESTADORES)}`;
    const texto = this.candidatos[lado].numero;
    this.receber(Pacotes.doEvento({ tipo: "comentario", usuario: { id, nome: id }, texto }));
    this.receber(Pacotes.deTeste(id, presente));
  },

  receber(pacote) {
    if (this.fase === "correndo") this.contar(this.corrida.receber(pacote));
    else this.espera.guardar(pacote);
  },

  contar(acontecidos) {
    Hud.contar(acontecidos, this.corrida);
    for (const acontecido of acontecidos) {
      Cena.efeito(acontecido);
      Som.somDe(acontecido);
      if (acontecido.tipo === "chegada") this.chegar(acontecido);
    }
  },

  quadro(dt) {
    const { corrida } = this;
    this.faseT += dt;
    if (this.fase === "largada") this.contarLargada();
    else if (this.fase === "correndo") this.contar(corrida.avancar(dt * Cena.ritmo, Date.now()));
    else if (this.fase === "chegada") this.esperarAFoto();
    else if (this.faseT < this.config.podio) Hud.proxima(this.config.podio - this.faseT);
    else this.novaLargada();
    if (this.fase !== "podio") Cena.quadro(dt, corrida, this.fase);
    Hud.quadro(dt, corrida, this.fase);
  },

  entrarEm(fase) {
    this.fase = fase;
    this.faseT = 0;
    Hud.cancelarFaixas();
  },

  novaLargada() {
    this.corrida.novaCorrida();
    this.prepararLargada();
  },

  prepararLargada() {
    const { corrida, config } = this;
    this.entrarEm("largada");
    this.contados = 0;
    Cena.novaCorrida(corrida.numero, config.pista);
    Hud.fecharPodio();
    Hud.fecharFoto();
    Hud.placar(corrida);
    Hud.legenda(corrida.faixas, ({ api, moedas }) =>
      corrida.efeitoDe(moedas, config.faixa(api, moedas)),
    );
    Som.ritmoDaMusica(1);
    Vozes.falar("largada", "narrador");
  },

  contarLargada() {
    const { CONTAGEM } = this;
    const intervalo = Math.max(0.5, this.config.largada / CONTAGEM.length);
    if (this.faseT < this.SEGUNDOS_PARADOS + this.contados * intervalo) return;
    if (this.contados < CONTAGEM.length) Hud.contagem(CONTAGEM[this.contados++]);
    else this.largar();
  },

  largar() {
    Hud.contagem(Hud.VALENDO);
    Vozes.efeito("tiro");
    for (const lado of [0, 1]) Cena.empolgar(lado, 1.2);
    this.entrarEm("correndo");
    for (const pacote of this.espera.esvaziar()) this.receber(pacote);
  },

  chegar(chegada) {
    this.entrarEm("chegada");
    this.chegada = chegada;
    this.fotoEm = null;
    Cena.fotoFinish(chegada.vencedor);
    Hud.placar(this.corrida);
  },

  esperarAFoto() {
    if (this.fotoEm !== null) {
      if (this.faseT - this.fotoEm >= this.config.chegada) this.subirAoPodio();
    } else if (Cena.foto.congelou || this.faseT >= this.ESPERA_PELA_FOTO) {
      this.fotoEm = this.faseT;
      Hud.fotoFinish(this.chegada.vencedor);
    }
  },

  subirAoPodio() {
    const { vencedor, tempo } = this.chegada;
    this.entrarEm("podio");
    Hud.fecharFoto();
    Hud.podio({ vencedor, corrida: this.corrida, tempo, segundos: this.config.podio });
    Vozes.efeito("fanfarra");
    Vozes.falar("vitoria", vencedor);
  },
};

window.Jogo = Jogo;
Jogo.iniciar();
