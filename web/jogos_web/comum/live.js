/* global module */

// Where a game's audience comes from: the connector's feed, the cloud relay or the demo audience.
// The script stands alone, so that it also loads as a module outside a page.
(() => {
  // ---- Game events ----

  const TIPOS = new Map([
    ["gift", "presente"],
    ["chat", "comentario"],
    ["like", "curtida"],
    ["follow", "seguiu"],
    ["share", "compartilhou"],
  ]);
  const TIPOS_DO_JOGO = new Set(TIPOS.values());
  const MOCK_ID = /^mock\d+$/;

  const ehObjeto = (valor) => typeof valor === "object" && valor !== null;
  const comoTexto = (valor) => (ehObjeto(valor) ? "" : String(valor ?? ""));
  const mensagemDe = (erro) => erro?.message ?? String(erro);

  function inteiro(valor, minimo = 0) {
    const numero = ehObjeto(valor) ? NaN : Math.round(Number(valor));
    return Number.isFinite(numero) && numero > minimo ? numero : minimo;
  }

  function normalizarUsuario(usuario) {
    const { id, nickname, nome, avatar, foto } = usuario ?? {};
    const identidade = comoTexto(id ?? nickname ?? nome).trim();
    const exibido = comoTexto(nickname ?? nome).trim() || identidade || "anônimo";
    const imagem = avatar ?? foto;
    return {
      id: identidade || exibido,
      nome: exibido,
      foto: typeof imagem === "string" && /^https?:\/\//.test(imagem) ? imagem : null,
    };
  }

  function normalizarPresente(presente) {
    const moedas = inteiro(presente?.moedas);
    const quantidade = inteiro(presente?.quantidade, 1);
    const total = inteiro(presente?.total ?? moedas * quantidade);
    return { nome: comoTexto(presente?.nome), moedas, quantidade, total };
  }

  function normalizarCampos({ tipo, usuario, simulado, presente, texto, curtidas }) {
    if (!TIPOS_DO_JOGO.has(tipo)) return null;
    const evento = { tipo, usuario: normalizarUsuario(usuario), simulado: Boolean(simulado) };
    if (tipo === "presente") evento.presente = normalizarPresente(presente);
    if (tipo === "comentario") evento.texto = comoTexto(texto);
    if (tipo === "curtida") evento.curtidas = inteiro(curtidas, 1);
    return evento;
  }

  /** A real viewer can be called "mock123" too, but the simulator's viewers have no picture. */
  const pareceSimulado = (user) => MOCK_ID.test(comoTexto(user?.id)) && !user.avatar;

  /** The game event for a connector packet or for an event already in game form, else null. */
  function normalizarEvento(entrada) {
    if (!ehObjeto(entrada)) return null;
    if (entrada.tipo) return normalizarCampos(entrada);
    const { name, coins, count, total_coins: total, text } = entrada.data ?? {};
    return normalizarCampos({
      tipo: TIPOS.get(entrada.type),
      usuario: entrada.user,
      simulado: pareceSimulado(entrada.user),
      presente: { nome: name, moedas: coins, quantidade: count, total: inteiro(total) || null },
      texto: text,
      curtidas: count,
    });
  }

  // ---- Demo audience ----

  const PRESENTES_PADRAO = [
    { nome: "Rose", moedas: 1, peso: 34 },
    { nome: "TikTok", moedas: 1, peso: 12 },
    { nome: "GG", moedas: 1, peso: 10 },
    { nome: "Ice Cream Cone", moedas: 1, peso: 8 },
    { nome: "Finger Heart", moedas: 5, peso: 10 },
    { nome: "Perfume", moedas: 20, peso: 6 },
    { nome: "Doughnut", moedas: 30, peso: 5 },
    { nome: "Hat and Mustache", moedas: 99, peso: 3 },
    { nome: "Hand Heart", moedas: 100, peso: 3 },
    { nome: "Confetti", moedas: 100, peso: 2 },
    { nome: "Money Gun", moedas: 500, peso: 0.7 },
    { nome: "Galaxy", moedas: 1000, peso: 0.4 },
    { nome: "Interstellar", moedas: 10000, peso: 0.04 },
    { nome: "Lion", moedas: 29999, peso: 0.02 },
  ];
  const CHAT_PADRAO = `boa noite live, kkkkkk, kkkkkkkkk, boraaa, eita, salve salve, cheguei,
    que isso kkk, manda mais, tá pegando fogo, aí sim, vai vai vai, nãooo, olha isso,
    de onde vcs são?, sp aqui, bahia na área, primeira vez aqui, segue de volta,
    🔥🔥🔥`.split(/,\s+/);
  const NICKS = `tia_cida rafa_motoboy neto_caminhoneiro fefe_curitiba juninho.gamer dona_neide
    bia.manaus ze_do_pastel lari_unhas gui.skate marcao_pedreiro nanda.recife leo_barbeiro
    carol.fit tiao_pescador duda_bh vini.drone paty_doces renan.goiania vo_lurdes kaka_surf
    mari.belem beto_mecanico ju_enfermeira thi.natal seu_osvaldo gabi.pets dede_eletricista
    lu.floripa nando_churrasco rose.croche igor_maceio tati.viagens chico_sanfona manu_poa
    davi.xadrez cris_manicure wes.entregas lele_santos paulinho.pagode sol_fortaleza edu.pedal
    nina_plantas biel.campinas prof_marta toninho_feira isa.salvador rick_som mel.cuiaba
    jota_vaqueiro`.split(/\s+/);

  const PESOS_DE_PESSOA = [1, 1, 1, 1, 2, 2, 4];
  const COMBOS = [1, 1, 1, 1, 5, 5, 10, 10, 30, 99];
  const PRIMEIRO_PASSO_MS = 400;
  /** A phase lasts `minimo` steps and up to `folga` more. */
  const FASES = {
    fria: { minimo: 25, folga: 25, chanceDePresente: 0, pressa: 0.6 },
    quente: { minimo: 15, folga: 20, chanceDePresente: 0.42, pressa: 1.6 },
    normal: { minimo: 20, folga: 30, chanceDePresente: 0.24, pressa: 1 },
  };

  /** A source of numbers in [0, 1): mulberry32 for a seed, the page's own without one. */
  function sorteador(semente) {
    if (semente == null) return Math.random;
    let estado = inteiro(semente) >>> 0;
    return () => {
      estado = (estado + 0x6d2b79f5) >>> 0;
      let t = Math.imul(estado ^ (estado >>> 15), estado | 1);
      t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
      return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
    };
  }

  /** One element of the list, each as likely as its weight. */
  function sortearPorPeso(lista, pesoDe, sortear) {
    let resto = sortear() * lista.reduce((soma, item) => soma + pesoDe(item), 0);
    return lista.find((item) => (resto -= pesoDe(item)) <= 0) ?? lista.at(-1);
  }

  /** The order of the draws is fixed: a seed must keep giving the same audience. */
  class Plateia {
    #passos = 0;
    #fase = { nome: "normal", ate: 0 };
    #pendente = null;

    constructor(cfg, emitir, relogio) {
      this.emitir = emitir;
      this.relogio = relogio;
      this.sortear = sorteador(cfg.semente);
      this.ritmo = Math.max(0.1, Number(cfg.ritmo) || 1.2);
      this.presentes = cfg.presentes ?? PRESENTES_PADRAO;
      this.comentarios = cfg.comentarios ?? CHAT_PADRAO;
      this.lados = cfg.lados ?? [];
      this.esfriar = cfg.esfriar !== false;
      this.pessoas = (cfg.nicks ?? NICKS).map((nome, i) => ({
        id: `demo${i}`,
        nome,
        peso: this.#qualquer(PESOS_DE_PESSOA),
        generoso: this.sortear() < 0.12,
        lado: this.lados.length ? this.#abaixoDe(this.lados.length) : -1,
        apresentou: false,
        doou: false,
      }));
    }

    get fase() {
      return this.#fase.nome;
    }

    iniciar() {
      if (this.#pendente === null) this.#agendar(PRIMEIRO_PASSO_MS);
    }

    parar() {
      if (this.#pendente !== null) this.relogio.clearTimeout(this.#pendente);
      this.#pendente = null;
    }

    #agendar(ms) {
      this.#pendente = this.relogio.setTimeout(() => this.#passo(), ms);
    }

    #abaixoDe(limite) {
      return Math.floor(this.sortear() * limite);
    }

    #qualquer(lista) {
      return lista[this.#abaixoDe(lista.length)];
    }

    #passo() {
      if (++this.#passos > this.#fase.ate) this.#mudarDeFase();
      const pesoDe = ({ peso, generoso }) => peso * (generoso ? 2 : 1);
      const pessoa = sortearPorPeso(this.pessoas, pesoDe, this.sortear);
      const acao = this.#agir(pessoa);
      const intervalo = 1000 / (this.ritmo * FASES[this.fase].pressa);
      // Scheduled first, so that the listener can stop the audience.
      this.#agendar(intervalo * (0.3 + this.sortear() * 1.4));
      if (!acao) return;
      const usuario = { id: pessoa.id, nome: pessoa.nome, foto: null };
      this.emitir({ tipo: acao.tipo, usuario, simulado: true, ...acao });
    }

    #mudarDeFase() {
      const dado = this.sortear();
      let nome = dado < 0.45 ? "quente" : "normal";
      if (this.esfriar && dado < 0.18) nome = "fria";
      const { minimo, folga } = FASES[nome];
      this.#fase = { nome, ate: this.#passos + minimo + this.#abaixoDe(folga) };
    }

    #agir(pessoa) {
      const chance = FASES[this.fase].chanceDePresente;
      const dado = this.sortear();
      if (!pessoa.apresentou) return this.#comentar(pessoa);
      if (dado < chance) return this.#presentear(pessoa);
      if (dado < chance + 0.3) return this.#comentar(pessoa);
      if (dado < chance + 0.62) return { tipo: "curtida", curtidas: 1 + this.#abaixoDe(15) };
      if (dado < chance + 0.66) return { tipo: "seguiu" };
      if (dado < chance + 0.69) return { tipo: "compartilhou" };
      return null;
    }

    #comentar(pessoa) {
      const comandos = this.lados[pessoa.lado]?.comentarios ?? [];
      const comanda = comandos.length > 0 && this.sortear() < (pessoa.apresentou ? 0.35 : 0.7);
      pessoa.apresentou = true;
      return { tipo: "comentario", texto: this.#qualquer(comanda ? comandos : this.comentarios) };
    }

    #presentear(pessoa) {
      const possiveis = this.presentes.filter(({ lado }) => lado == null || lado === pessoa.lado);
      const baleia = pessoa.generoso && pessoa.doou;
      const pesoDe = ({ peso = 1, moedas }) => (baleia && moedas >= 99 ? peso * 6 : peso);
      const { nome, moedas } = sortearPorPeso(possiveis, pesoDe, this.sortear);
      const quantidade = this.#combo(moedas);
      pessoa.doou = true;
      const presente = { nome, moedas, quantidade, total: moedas * quantidade };
      return { tipo: "presente", presente };
    }

    #combo(moedas) {
      if (moedas <= 5) return this.#qualquer(COMBOS);
      return this.sortear() < 0.15 ? 2 : 1;
    }
  }

  /** A made-up audience with `iniciar`, `parar` and `fase`; `relogio` supplies its timers. */
  function criarPlateia(cfg, emitir, relogio = globalThis) {
    return new Plateia(ehObjeto(cfg) ? cfg : {}, emitir, relogio);
  }

  // ---- Sources of packets ----

  const WS_PADRAO = "ws://127.0.0.1:8765";
  /** The build writes the CMake variable VEXLO_RELAY_URL here. */
  const RELAY_PADRAO = "";
  const INTERVALO_NUVEM = 700;
  const ESPERA_INICIAL_MS = 1000;
  const ESPERA_MAXIMA_MS = 5000;

  /** What both sources share: one pending attempt, later after every failure. */
  class Fonte {
    espera = ESPERA_INICIAL_MS;
    fechada = false;
    #pendente = null;

    constructor(cliente) {
      this.cliente = cliente;
    }

    agendar(ms) {
      if (!this.fechada) this.#pendente = setTimeout(() => this.abrir(), ms);
    }

    falhou() {
      this.espera = Math.min(ESPERA_MAXIMA_MS, this.espera * 1.5);
      this.agendar(this.espera);
      this.cliente.mudarEstado("desconectado");
    }

    fechar() {
      this.fechada = true;
      clearTimeout(this.#pendente);
    }
  }

  class FonteLocal extends Fonte {
    #socket = null;

    abrir() {
      try {
        this.#socket = new WebSocket(this.cliente.live.endereco);
      } catch {
        this.agendar(this.espera);
        return;
      }
      this.#socket.onopen = () => {
        this.espera = ESPERA_INICIAL_MS;
        // The connector that answers now may be a live that followed a test, or the reverse.
        this.cliente.definirModo(null);
        this.cliente.mudarEstado("conectado");
      };
      this.#socket.onmessage = ({ data }) => this.#receber(data);
      this.#socket.onclose = () => this.falhou();
    }

    #receber(texto) {
      let pacote;
      try {
        pacote = JSON.parse(texto);
      } catch {
        return;
      }
      this.cliente.tratar(pacote);
    }

    fechar() {
      super.fechar();
      if (!this.#socket) return;
      this.#socket.onopen = this.#socket.onmessage = this.#socket.onclose = null;
      this.#socket.close();
    }
  }

  class FonteDaNuvem extends Fonte {
    #cursor = null;

    constructor(cliente, { canal, relay, buscar }) {
      super(cliente);
      Object.assign(this, { canal, relay, buscar });
    }

    abrir() {
      this.#consultar().then(
        (resposta) => this.fechada || this.#respondeu(resposta ?? {}),
        (erro) => this.fechada || this.#naoRespondeu(erro),
      );
    }

    async #consultar() {
      if (!this.relay) throw new Error("nenhum relay configurado");
      const endereco = `${this.cliente.live.endereco}?since=${this.#cursor ?? 0}`;
      const pedido = { headers: { "x-canal": this.canal }, cache: "no-store" };
      const resposta = await this.buscar(endereco, pedido);
      if (!resposta.ok) throw new Error(String(resposta.status));
      return resposta.json();
    }

    #respondeu({ seq, eventos, conector }) {
      // The first reply only sets the cursor, and so does a relay that restarted its count.
      const continua = this.#cursor !== null && inteiro(seq) >= this.#cursor;
      this.#cursor = inteiro(seq);
      if (continua && Array.isArray(eventos)) {
        for (const pacote of eventos) this.cliente.tratar(pacote);
      }
      if (this.fechada) return;
      const { live } = this.cliente;
      const estado = comoTexto(conector?.estado) || "parado";
      if (estado !== live.conector) live.anotar(`conector da nuvem: ${estado}`);
      live.conector = estado;
      this.espera = ESPERA_INICIAL_MS;
      this.agendar(INTERVALO_NUVEM);
      this.cliente.mudarEstado(estado === "conectado" ? "conectado" : "conectando");
    }

    #naoRespondeu(erro) {
      const { live } = this.cliente;
      if (live.estado !== "desconectado") live.anotar(`relay não respondeu: ${mensagemDe(erro)}`);
      this.falhou();
    }
  }

  // ---- The client ----

  const CANAL_DE_SAUDE = "vexlo.game-health";
  const PERIODO_DE_SAUDE_MS = 2000;
  const LETRAS_DO_COMENTARIO_NO_REGISTRO = 80;

  /** The feed's parameters in the page's address. One that fails its test counts as absent. */
  function lerEndereco() {
    const parametros = new URLSearchParams(globalThis.location?.search);
    const ler = (nome, regra) => parametros.get(nome)?.trim().match(regra)?.input;
    const porta = ler("ws", /^\d{2,5}$/);
    return {
      ws: porta ? `ws://127.0.0.1:${porta}` : ler("ws", /^wss?:\/\//),
      demo: parametros.has("demo") ? parametros.get("demo").trim() !== "0" : undefined,
      canal: ler("canal", /^[a-z0-9]{6,32}$/),
      relay: ler("relay", /^https?:\/\/\S+$/)?.replace(/\/+$/, ""),
    };
  }

  function avisarMoldura(mensagem) {
    const { parent, window } = globalThis;
    if (parent && parent !== window) parent.postMessage(mensagem, "*");
  }

  function anotar(linha, urgente = false) {
    avisarMoldura({ quorrinplay: "registro", linha: String(linha), urgente: Boolean(urgente) });
  }

  function descrever({ tipo, usuario, texto, presente }) {
    const autor = `${tipo} @${usuario.nome}`;
    if (tipo === "comentario") {
      // Counted in characters: a cut in UTF-16 units could split an emoji in half.
      const inicio = Array.from(texto).slice(0, LETRAS_DO_COMENTARIO_NO_REGISTRO).join("");
      return `${autor}: ${inicio}`;
    }
    if (tipo !== "presente") return autor;
    return `${autor}: ${presente.nome} x${presente.quantidade} (${presente.total} moedas)`;
  }

  class Cliente {
    #totais = { moedas: 0, comentarios: 0, curtidas: 0 };
    /** What this connection has shown itself to be: "live", "mock", or null while unknown. */
    #modoDoConector = null;
    #fonte = null;
    #plateia = null;
    #saude = null;
    #relogioDeSaude = null;
    #parado = false;

    live = {
      endereco: null,
      estado: "conectando",
      modo: "live",
      conector: null,
      diagnostico: {
        recebidos: 0,
        comentarios: 0,
        presentes: 0,
        erros: 0,
        ultimoEvento: null,
        ultimoErro: null,
      },
      parar: () => this.#parar(),
      ligarDemo: (cfg = this.opcoes.demo) => this.#ligarDemo(cfg),
      anotar,
      simular: (evento) => this.#entregar(normalizarEvento(evento)),
    };

    constructor(opcoes) {
      this.opcoes = opcoes;
    }

    iniciar() {
      const { opcoes } = this;
      const url = lerEndereco();
      const canal = url.canal ?? opcoes.canal;
      const relay = url.relay ?? opcoes.relay ?? RELAY_PADRAO;
      this.live.endereco = canal ? `${relay}/pull_bruto` : (url.ws ?? opcoes.ws ?? WS_PADRAO);
      this.#vigiar();
      const pediuDemo = ehObjeto(opcoes.demo) ? opcoes.demo.ligado !== false : opcoes.demo;
      if (url.demo ?? pediuDemo) return this.live.ligarDemo();
      const buscar = (...pedido) => (opcoes.fetch ?? fetch)(...pedido);
      this.#fonte = canal ? new FonteDaNuvem(this, { canal, relay, buscar }) : new FonteLocal(this);
      this.#fonte.abrir();
      return this.live;
    }

    mudarEstado(estado) {
      if (estado === this.live.estado) return;
      this.live.estado = estado;
      anotar(`estado: ${estado}`);
      this.opcoes.aoEstado?.(estado, this.live);
    }

    definirModo(modo) {
      this.#modoDoConector = modo;
      this.live.modo = modo ?? "live";
    }

    tratar(pacote) {
      if (pacote?.type === "conector_estado") {
        this.live.conector = pacote.data?.estado || "desconhecido";
        this.#relatarSaude();
        return;
      }
      const evento = normalizarEvento(pacote);
      if (evento) this.#contar(evento);
      if (ehObjeto(pacote)) {
        // Before the game sees the packet, so that `live.modo` already speaks for it.
        this.#reconhecerModo(pacote);
        const assunto = `pacote ${comoTexto(pacote.type)}`;
        this.#chamarJogo(this.opcoes.aoPacote, pacote, "pacote", assunto);
        if (pacote.type === "bridge_status") return;
      }
      if (evento) {
        if (this.#modoDoConector === "live") evento.simulado = false;
        this.#somar(evento);
        this.#entregar(evento);
      }
      this.#relatarSaude();
    }

    /** The connector announces its mode only once; a page opened later goes by the ids. */
    #reconhecerModo({ type, user, data }) {
      if (type === "bridge_status") {
        if (data?.mode === "mock" || data?.mode === "live") this.definirModo(data.mode);
      } else if (this.#modoDoConector === null && pareceSimulado(user)) {
        this.definirModo("mock");
      }
    }

    #contar({ tipo }) {
      const { diagnostico } = this.live;
      diagnostico.recebidos++;
      diagnostico.ultimoEvento = Date.now();
      if (tipo === "comentario") diagnostico.comentarios++;
      if (tipo === "presente") diagnostico.presentes++;
    }

    #somar({ tipo, presente, curtidas }) {
      if (tipo === "presente") this.#totais.moedas += presente.total;
      else if (tipo === "comentario") this.#totais.comentarios++;
      else if (tipo === "curtida") this.#totais.curtidas += curtidas;
      else return;
      avisarMoldura({ quorrinplay: "resumo", ...this.#totais });
    }

    #entregar(evento) {
      if (!evento) return;
      if (this.#modoDoConector === "mock") evento.simulado = true;
      if (evento.tipo !== "curtida") anotar(descrever(evento));
      this.#chamarJogo(this.opcoes.aoEvento, evento, "evento", evento.tipo);
    }

    /** A fault in the game must not take the feed down with it. */
    #chamarJogo(ouvinte, valor, especie, assunto) {
      try {
        ouvinte?.(valor, this.live);
      } catch (erro) {
        console.error(`[live] erro no jogo ao tratar ${especie}`, erro);
        anotar(`ERRO no jogo ao tratar ${assunto}: ${mensagemDe(erro)}`);
        this.live.diagnostico.erros++;
        this.live.diagnostico.ultimoErro = mensagemDe(erro);
        this.#relatarSaude();
      }
    }

    #vigiar() {
      globalThis.addEventListener?.("error", ({ message, filename, lineno }) => {
        anotar(`ERRO no jogo: ${message} (${filename}:${lineno})`);
      });
      if (!globalThis.BroadcastChannel) return;
      this.#saude = new BroadcastChannel(CANAL_DE_SAUDE);
      this.#relogioDeSaude = setInterval(() => this.#relatarSaude(), PERIODO_DE_SAUDE_MS);
    }

    #relatarSaude() {
      const { diagnostico, estado, conector, modo } = this.live;
      const game = globalThis.location?.pathname.split("/").at(-2);
      this.#saude?.postMessage({ game, ...diagnostico, estado, conector, modo });
    }

    #ligarDemo(cfg) {
      if (this.#plateia || this.#parado) return this.live;
      this.#fonte?.fechar();
      this.live.modo = "demo";
      this.#plateia = criarPlateia(cfg, (evento) => this.#entregar(evento));
      this.#plateia.iniciar();
      this.mudarEstado("demo");
      return this.live;
    }

    #parar() {
      this.#parado = true;
      clearInterval(this.#relogioDeSaude);
      this.#saude?.close();
      this.#saude = null;
      this.#plateia?.parar();
      this.#fonte?.fechar();
    }
  }

  /** Opens the page's feed and returns its handle. docs/adding-a-game.md lists the options. */
  const conectarLive = (opcoes = {}) => new Cliente(opcoes).iniciar();

  const nomes = { conectarLive, normalizarEvento, criarPlateia, PRESENTES_PADRAO };
  if (typeof module === "object") module.exports = nomes;
  else Object.assign(globalThis, nomes, { sorteador, sortearPorPeso });
})();
