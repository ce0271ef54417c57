/* global CANDIDATOS, Campo, Pacotes, VOZES_CATALOGO, Vozes, criarAvisoDeSinal, el */
/* exported Disputa */

/** The wiring that the voting machines and the side race have in common. */
const Disputa = {
  /** What the demo audience sends, beside the gifts that a game adds. */
  PRESENTES_DA_DEMO: [
    { nome: "Rose", moedas: 1, peso: 30, lado: 0 },
    { nome: "White Rose", moedas: 1, peso: 30, lado: 1 },
    { nome: "Doughnut", moedas: 30, peso: 4 },
    { nome: "Hand Heart", moedas: 100, peso: 1 },
    { nome: "Galaxy", moedas: 1000, peso: 0.2 },
  ],

  /** The two sides as the stage shows them. Saved settings may name their pictures. */
  candidatos({ candidatos, arte, ultraSeguro }) {
    const lados = Array.isArray(window[candidatos]) ? window[candidatos] : CANDIDATOS;
    return lados.map((lado, i) => ({
      ...lado,
      nome: ultraSeguro ? "" : lado.nome,
      arte: Disputa.imagem(arte?.[i] ?? lado.arte),
      foto: Disputa.imagem(lado.foto),
    }));
  },

  /** The address of a picture that is fetched over http or https, else undefined. */
  imagem(endereco) {
    if (typeof endereco !== "string" || endereco === "") return undefined;
    try {
      const { protocol } = new URL(endereco, location.href);
      return protocol === "http:" || protocol === "https:" ? endereco : undefined;
    } catch {
      return undefined;
    }
  },

  iniciarVozes({ locutor, volume = 80, som, ultraSeguro }, efeitos) {
    const catalogo = VOZES_CATALOGO.filter(({ quem }) => !ultraSeguro || quem === "narrador");
    Vozes.iniciar({ locutor, volume: volume / 100, catalogo, efeitos });
    Vozes.ligado = som !== false;
  },

  /** Starts the game's music, unless it is already the current one. */
  tocarMusica(nome, { musica = 100 }) {
    if (!Vozes.musicaAtual) Vozes.musica(nome, musica / 100);
  },

  /** The side's own line about a moment, or else the narrator's. */
  falarPeloLado(momento, lado) {
    if (!Vozes.falar(momento, lado)) Vozes.falar(momento, "narrador");
  },

  /** Gives `sinal(estado)`, the notice of a missing feed. A short gap does not show on air. */
  avisoDeSinal(palco) {
    return criarAvisoDeSinal(palco.querySelector(".sem-sinal"), {
      texto: () => "Sem conexão com a live. Inicie a live no Vexlo.",
      atraso: (estado) => (estado === "conectando" ? 3000 : 1500),
    });
  },

  /** Opens the feed for these `lados` (a `Lados`) and returns the live handle. */
  conectar({ opcoes, lados, receber, sinal, demo }) {
    const live = Pacotes.conectar({
      porta: opcoes.porta,
      lados,
      receber,
      aoEstado: sinal,
      demo: {
        ligado: opcoes.demo,
        presentes: Disputa.PRESENTES_DA_DEMO,
        lados: lados.candidatos.map(({ comandos }) => ({ comentarios: comandos })),
        ...demo,
      },
    });
    sinal(live.estado);
    return live;
  },

  grupoDeSom() {
    const seletorDeVoz = (atual) =>
      Object.assign(el("div"), { innerHTML: Vozes.campoLocutor(atual) }).querySelector("select");
    return {
      legenda: "Som",
      campos: [
        Campo.marca("Som do jogo ligado", "som"),
        Campo.inteiro("Volume (0 a 100)", "volume", { max: 100 }),
        { ...Campo.texto("Voz do locutor", "locutor"), criar: seletorDeVoz },
        Campo.inteiro("Volume da música (0 a 100)", "musica", { max: 100 }),
      ],
    };
  },

  grupoDoModoSeguro(...outrosCampos) {
    return {
      legenda: "Modo seguro TikTok",
      dica:
        "Sempre ligado neste jogo: a tela fala em votos, não mostra moedas e não pede presente. " +
        'O TikTok restringe live por "solicitação artificial de presentes"',
      campos: [Campo.marca("Modo seguro ligado", "modoSeguro", { travado: true }), ...outrosCampos],
    };
  },

  /** The panel's key help, given what N and R do in this game. */
  ajudaDasTeclas(n, r) {
    return [
      "[P] ajustes",
      "[Espaço] pausa",
      `[N] ${n}`,
      `[R] ${r}`,
      "[F] vertical / horizontal",
      "[S] som liga / desliga",
      "[1] [2] presente de teste",
      "[D] plateia de demonstração",
    ];
  },
};
