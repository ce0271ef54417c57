/* global lerJson, gravarJson, Nativo, VexloAccount */
/* global Contagem, Historico, JanelasDePreview, Metricas, PORTA_DO_FEED, Sessao */
/* exported VexloBeta, JOGO_PADRAO, ROBLOX_EM_PREPARACAO */

const JOGO_PADRAO = "batalha";
const ROBLOX_EM_PREPARACAO = "Os jogos Roblox estão em preparação.";

/** The command layer: every screen reaches the launcher and the live session through `invoke`. */
const VexloBeta = (() => {
  // prettier-ignore
  const webIds = [
    "batalha", "urna", "presidencial", "pipa", "escalada", "racha", "chefao", "flappy", "bolinha",
    "caiounaocai", "davigolias", "empurra", "torcida", "penaltis", "pebolim", "embaixadinha",
    "pinball", "aquario",
  ];
  const allIds = ["multidao", "passarela", "show", "corrida", "duelo", ...webIds, "ilha"];
  const TIKTOK_USER = /^[A-Za-z0-9_.]{1,40}$/;
  const REPORT_FRESH_MS = 10_000;
  const NO_SUCH_LOG = "O Vexlo utiliza o conector local. Relay e ponte Roblox aguardam integração.";

  const native = Nativo.invoke;
  const gameReports = new Map();
  let current = JOGO_PADRAO;
  let session = null;
  // These two outlast their session: the home screen keeps its totals until the next start.
  let tally = new Contagem();
  let user = "";
  let running = false;
  let log = "";
  let windows = [];

  const refuse = (text) => Promise.reject(text);
  const connected = () => session?.feed.connected ?? false;
  const tiktokState = () => session?.tiktokState ?? "parado";

  async function start(name, mock) {
    const game = current;
    if (!webIds.includes(game)) throw ROBLOX_EM_PREPARACAO;
    if (session) throw "Pare a sessão atual antes de iniciar outra.";
    if (!native) throw "A conexão real está disponível no aplicativo instalado.";
    await native("connector_start", { user: name, mock, game });
    session = new Sessao(mock ? "teste" : "live", game);
    tally = session.contagem;
    user = name;
    running = true;
  }

  function endSession() {
    session?.encerrar();
    session = null;
  }

  async function stop() {
    await native?.("connector_stop");
    endSession();
    running = false;
  }

  async function poll() {
    if (!native) {
      windows = JanelasDePreview.abertas();
      return;
    }
    const asked = session;
    const status = await native("connector_status");
    log = status.log;
    windows = status.games;
    // An answer from before a start or a stop says nothing about the connector of now.
    if (session !== asked) return;
    if (!status.running) endSession();
    running = status.running;
  }

  function statusModel() {
    const mode = session?.mode ?? null;
    return {
      ambiente: "local",
      porta: PORTA_DO_FEED,
      url_relay: "",
      relay: { fase: "proprio" },
      status: {
        jogo_conectado: windows.includes(current),
        feeder_conectado: connected(),
        eventos: tally.events,
      },
      sessao: {
        moedas: tally.coins,
        tiktok_conectado:
          mode === "live" && connected() && running && tiktokState() === "conectado",
        estado_tiktok: tiktokState(),
        ultimo: tally.recent.at(-1) ?? null,
        recentes: [...tally.recent],
      },
      jogo: current,
      modo: mode,
      usuario: user,
      conector_vivo: running,
      feeder_vivo: running,
      pasta_registros: "Vexlo · registro local",
    };
  }

  function diagnostics() {
    const report = gameReports.get(current);
    return {
      transport: connected(),
      tiktok: tiktokState(),
      counts: { ...tally.counts },
      lastEventAt: tally.lastEventAt,
      game: report && Date.now() - report.seenAt < REPORT_FRESH_MS ? report : null,
    };
  }

  function openGame({ id }) {
    current = id;
    return native ? native("game_open", { id, demo: false }) : JanelasDePreview.abrir(id);
  }

  const commands = {
    conta_estado: () => VexloAccount.state(),
    sair: () => VexloAccount.logout(),

    estado: () => poll().then(statusModel),
    iniciar_live: ({ usuario }) => start(usuario ?? "", false),
    testar_sem_live: ({ usuario }) => start(usuario ?? "", true),
    parar: stop,
    verificar_tiktok: ({ usuario }) =>
      TIKTOK_USER.test(usuario ?? "")
        ? { usuario, situacao: "local", seguidores: null }
        : { usuario, situacao: "erro", erro: "Informe um @ válido, sem espaços." },
    ler_registro: ({ servico }) => (servico === "conector" ? log : NO_SUCH_LOG),
    abrir_pasta_registros: () =>
      native?.("logs_open") ?? refuse("Disponível no aplicativo instalado."),

    escolher_jogo: ({ jogo }) => void (current = jogo),
    abrir_jogo_web: openGame,
    abrir_jogo: () => refuse(ROBLOX_EM_PREPARACAO),
    ler_config_jogo: ({ jogo }) => ({
      idioma: lerJson("idioma", "pt"),
      nick_teste: lerJson("nick", ""),
      cardapio: lerJson(`cardapio.${jogo}`, {}),
    }),
    salvar_idioma: ({ idioma }) => gravarJson("idioma", idioma),
    salvar_nick_teste: ({ nick }) => gravarJson("nick", nick),
    salvar_cardapio: ({ jogo, cardapio }) => gravarJson(`cardapio.${jogo}`, cardapio),
    evitar_inatividade: () => {},

    minhas_lives: Historico.resumir,
    top_doadores: Historico.doadores,
    tutorial_pendente: () => false,
    tutorial_concluido: () => gravarJson("tutorial", true),

    conferir_atualizacao: () => native?.("conferir_atualizacao") ?? null,
    instalar_atualizacao: () =>
      native?.("instalar_atualizacao") ??
      refuse("Atualização disponível somente no aplicativo instalado."),
  };

  /** Answers a command, or rejects with one sentence for the streamer. */
  async function invoke(name, args = {}) {
    if (!Object.hasOwn(commands, name)) throw `Recurso ainda não integrado: ${name}`;
    return commands[name](args);
  }

  function keepReport(report) {
    if (webIds.includes(report?.game)) {
      gameReports.set(report.game, { ...report, seenAt: Date.now() });
    }
  }

  // Preview windows share the page's origin; the launcher carries the game windows' reports.
  new BroadcastChannel("vexlo.game-health").onmessage = ({ data }) => keepReport(data);
  Nativo.listen?.("jogo-saude", keepReport);
  addEventListener("pagehide", endSession);

  return {
    invoke,
    native,
    webIds,
    allIds,
    read: lerJson,
    write: gravarJson,
    history: Historico.resumir,
    syncMetrics: Metricas.enviar,
    get metricsSync() {
      return Metricas.situacao();
    },
    get diagnostics() {
      return diagnostics();
    },
    get current() {
      return current;
    },
    set current(id) {
      current = id;
    },
    get mode() {
      return session?.mode ?? null;
    },
    get windows() {
      return windows;
    },
  };
})();
