/* global Cena, PASSO, PENALTIS_PRESETS, PENALTIS_PRESET_PADRAO, Previa, THREE */

/** The moments that `?momento=` can show, and the seconds that each runs on once it is reached. */
const MOMENTOS = {
  prepara: 2.6,
  voo: 0.62,
  gol: 1.15,
  defesa: 1.0,
  trave: 0.98,
  frango: 1.0,
  fogo: 0.62,
  placa: 2.6,
  fora: 0.95,
  paredao: 1.0,
  fim: 3,
  ocioso: 4,
};

/** The kick of each moment: the result, the aim and the dive as [column, height], and the effect. */
const LANCES = {
  voo: ["gol", [-1, 1], [1, 0]],
  gol: ["gol", [-1, 0], [1, 1]],
  defesa: ["defesa", [1, 0], [1, 0]],
  trave: ["trave", [1, 1], [-1, 0]],
  frango: ["gol", [1, 0], [1, 0], "frango"],
  fogo: ["gol", [1, 1], [-1, 0], "fogo"],
  placa: ["gol", [1, 1], [-1, 0], "placa"],
  fora: ["fora", [-1, 1], [1, 0]],
  paredao: ["defesa", [-1, 1], [-1, 1]],
  fim: ["gol", [1, 0], [-1, 1]],
  ocioso: ["defesa", [-1, 0], [-1, 0]],
};
const ABERTURA = 1.5;
/** What the match has come to when a moment after the kick begins. */
const DEPOIS_DO_CHUTE = 2;
const FAIXAS = [
  [0, 17],
  [82, 100],
  [35, 62],
];

/** Plays happenings shaped as the rules make them, at the pressures of a match under way. */
class Encenacao {
  constructor(previa) {
    this.previa = previa;
    this.a = previa.time("a", "flamengo");
    this.b = previa.time("b", "corinthians");
    this.fase = "aquecimento";
    this.pressao = { [this.a.id]: 0.6, [this.b.id]: 0.3 };
  }

  quadro(dt) {
    Cena.quadro(dt, Cena.t, { fase: this.fase, pressao: this.pressao });
  }

  rodar(segundos) {
    this.previa.rodar(segundos, () => this.quadro(PASSO));
  }

  contar(fase, ev) {
    this.fase = fase;
    this.previa.contar([ev]);
  }

  /** The kicker of the page's `nome`, wearing 9. */
  batedor(craque) {
    const nome = this.previa.url.texto("nome") ?? "joaozinho";
    return { id: nome, nome, numero: 9, canto: null, bot: false, craque };
  }

  chute(batedor, [resultado, [col, lin], [colMergulho, linMergulho], efeito], extra = {}) {
    const { a, b } = this;
    return {
      tipo: "chute",
      time: a.id,
      rival: b.id,
      batedor,
      resultado,
      alvo: { col, lin },
      mergulho: { col: colMergulho, lin: linMergulho },
      efeito: efeito ?? null,
      nervoso: false,
      paredao: false,
      frango: efeito === "frango",
      cavadinha: false,
      gols: { [a.id]: resultado === "gol" ? 1 : 0, [b.id]: 0 },
      historico: { [a.id]: [resultado === "gol"], [b.id]: [] },
      ...extra,
    };
  }

  /** The page can make these calls before the first match, so they must not fail. */
  antesDoClassico() {
    const { a, b } = this;
    Cena.festa(a.id, 1);
    Cena.nervoso(a.id);
    Cena.confete(null, 10);
    Cena.chute(this.chute(this.batedor(false), ["gol", [1, 0], [-1, 0]]));
    this.quadro(PASSO);
    this.contar("abertura", { tipo: "classico", a: a.id, b: b.id, rodada: 1, revanche: false });
  }

  /** Returns what the title reports besides the frame's figures. */
  chegarA(momento) {
    const { a, b, previa } = this;
    const [resultado, alvo, mergulho, efeitoDoLance] = LANCES[momento] ?? [];
    const efeito = previa.url.texto("efeito") ?? efeitoDoLance ?? null;
    const batedor = this.batedor(previa.url.texto("craque") === "1" || momento === "prepara");
    this.rodar(ABERTURA);
    this.contar("preparando", {
      tipo: "batedor",
      time: a.id,
      rival: b.id,
      batedor,
      efeito: efeito && { efeito, de: "teste" },
      numeroCobranca: 1,
      morteSubita: false,
      fila: { [a.id]: 0, [b.id]: 0 },
    });
    if (!resultado) return {};

    this.rodar(previa.cfg.tempos.prepara);
    const chute = this.chute(batedor, [resultado, alvo, mergulho, efeito], {
      paredao: momento === "paredao",
    });
    this.contar("chute", chute);
    const relato = { "resultado em": Cena.tempoAteOResultado(chute).toFixed(2) };
    if (momento === "fim" || momento === "ocioso") this.rodar(DEPOIS_DO_CHUTE);
    if (momento === "fim") {
      const { gols } = chute;
      this.contar("fim", { tipo: "fim", vencedor: a.id, perdedor: b.id, gols, rodada: 1 });
    }
    if (momento === "ocioso") this.contar("pausa", { tipo: "ocioso", a: a.id, b: b.id });
    return relato;
  }

  /** A second camera close to one of the players, in place of the stage's view. */
  dePerto(quem) {
    const figura = quem === "goleiro" ? Cena.goleiroM : Cena.batedorM;
    const alvo = figura.getWorldPosition(new THREE.Vector3());
    alvo.y += 1.1 * figura.scale.y;
    const camera = new THREE.PerspectiveCamera(32, Cena.tela.camera.aspect, 0.1, 600);
    camera.position.copy(alvo).add(new THREE.Vector3(0.7, 0.35, 4.6));
    camera.lookAt(alvo);
    Cena.tela.renderer.render(Cena.tela.cena, camera);
  }
}

Previa.abrir(
  PENALTIS_PRESETS[PENALTIS_PRESET_PADRAO],
  (previa) => {
    const pedido = previa.url.texto("momento");
    const momento = Object.hasOwn(MOMENTOS, pedido) ? pedido : "prepara";
    const encenacao = new Encenacao(previa);
    encenacao.antesDoClassico();
    const relato = encenacao.chegarA(momento);
    encenacao.rodar(previa.url.numero("t") ?? MOMENTOS[momento]);
    const perto = previa.url.texto("perto");
    previa.concluir(
      () => {
        encenacao.quadro(0);
        if (perto === "goleiro" || perto === "batedor") encenacao.dePerto(perto);
      },
      { fase: encenacao.fase, momento, ...relato },
    );
  },
  FAIXAS,
);
