/* global Cena, Disputa, EFEITOS, PASSO, PENALTIS_PRESETS, PENALTIS_PRESET_PADRAO, Previa, THREE,
   numeroDe */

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

/**
 * The kick of each moment: the aim and the dive as [column, height], the result and the effect. The
 * rules draw the dive and the result; a moment whose kick they leave to chance shows its own. Sure
 * goals and sure saves keep what the rules made of them.
 */
const LANCES = {
  voo: { alvo: [-1, 1], mergulho: [1, 0], resultado: "gol" },
  gol: { alvo: [-1, 0], mergulho: [1, 1], resultado: "gol" },
  defesa: { alvo: [1, 0], mergulho: [1, 0], resultado: "defesa" },
  trave: { alvo: [1, 1], mergulho: [-1, 0], resultado: "trave" },
  frango: { alvo: [1, 0], mergulho: [1, 0], resultado: "gol", efeito: "frango" },
  fogo: { alvo: [1, 1], efeito: "fogo" },
  placa: { alvo: [1, 1], efeito: "placa" },
  fora: { alvo: [-1, 1], mergulho: [1, 0], resultado: "fora" },
  paredao: { alvo: [-1, 1] },
  fim: { alvo: [1, 0], mergulho: [-1, 1], resultado: "gol" },
  ocioso: { alvo: [-1, 0], mergulho: [-1, 0], resultado: "defesa" },
};
const COLUNAS = { "-1": "esquerda", 0: "meio", 1: "direita" };
const LINHAS = ["baixo", "alto"];
const ESPERA_MAXIMA = 120;
const FAIXAS = [
  [0, 17],
  [82, 100],
  [35, 62],
];

/** The first test id whose shirt number is 9, so that the kicker always wears it. */
const ID_DO_NOVE = (() => {
  let i = 0;
  while (numeroDe(`teste${i}`) !== 9) i++;
  return `teste${i}`;
})();

/** Plays the real rules with a fixed audience, at the pressures of a match under way. */
class Encenacao {
  constructor(previa, momento) {
    this.previa = previa;
    this.momento = momento;
    this.lance = LANCES[momento] ?? null;
    this.partida = new Disputa(previa.cfg, previa.aleatorio);
    this.a = previa.time("a", "flamengo");
    this.b = previa.time("b", "corinthians");
    this.batedor = { id: ID_DO_NOVE, nome: previa.url.texto("nome") ?? "joaozinho" };
    this.plateia = previa.espectadores(this.a, this.b);
    this.pressao = { [this.a.id]: 0.6, [this.b.id]: 0.3 };
    this.ultimos = [];
    this.relato = {};
  }

  quadro(dt) {
    Cena.quadro(dt, this.partida.t, { fase: this.partida.fase, pressao: this.pressao });
  }

  mostrar(lista) {
    this.previa.contar(lista, { chute: (ev) => Cena.chute(this.enlatar(ev)) });
  }

  /** The kick of the moment, on the happening that the rules made. */
  enlatar(ev) {
    const { resultado, mergulho } = this.lance ?? {};
    if (resultado) ev.resultado = resultado;
    if (mergulho) ev.mergulho = { col: mergulho[0], lin: mergulho[1] };
    this.relato["resultado em"] = Cena.tempoAteOResultado(ev).toFixed(2);
    return ev;
  }

  passo() {
    this.ultimos = this.partida.passo(PASSO);
    this.mostrar(this.ultimos);
    this.quadro(PASSO);
  }

  rodar(segundos, chegou) {
    this.previa.rodar(segundos, () => this.passo(), chegou);
  }

  /** Plays until a happening of that kind; the audience counts as busy all along, unless `ocioso`. */
  esperar(tipo, ocioso = false) {
    this.ultimos = [];
    this.rodar(ESPERA_MAXIMA, () => {
      if (!ocioso) this.partida.ultimoReal = this.partida.t;
      return this.ultimos.some((ev) => ev.tipo === tipo);
    });
  }

  /** The page can make these calls before the first match, so they must not fail. */
  antesDoClassico() {
    const [col, lin] = [1, 0];
    Cena.festa(this.a.id, 1);
    Cena.nervoso(this.a.id);
    Cena.confete(null, 10);
    Cena.chute({
      time: this.a.id,
      rival: this.b.id,
      batedor: { ...this.batedor, numero: 9 },
      resultado: "gol",
      alvo: { col, lin },
      mergulho: { col: -col, lin },
      efeito: null,
    });
    this.quadro(PASSO);
  }

  /** Warm-up, clássico, a kicker called, and on to the moment. */
  chegarA() {
    const { partida, previa, momento, batedor, a } = this;
    const dizer = (quem, texto) => this.mostrar(partida.comentario(quem, texto));
    const presentear = (quem, efeito) =>
      this.mostrar(
        partida.presente(quem, { nome: "Rose", moedas: 1, faixa: EFEITOS.indexOf(efeito) }),
      );

    dizer(batedor, a.apelidos[0]);
    if (previa.url.texto("craque") === "1" || momento === "prepara") {
      this.mostrar(partida.seguiu(batedor));
    }
    const plateia = momento === "ocioso" ? this.plateia.slice(1, 2) : this.plateia;
    for (const quem of plateia) dizer(quem, quem.apelido);
    this.esperar("classico");
    // Alone in his queue, so that the club waits for him once his kick is over.
    if (momento === "ocioso") dizer(this.plateia[1], "vasco");

    const efeito = previa.url.texto("efeito") ?? this.lance?.efeito;
    if (EFEITOS.includes(efeito)) presentear(batedor, efeito);
    // A "placa" for club b also gives its keeper a sure save against club a's next kick.
    if (momento === "paredao") presentear(this.plateia[1], "placa");
    this.esperar("batedor");
    if (!this.lance) return;

    const [col, lin] = this.lance.alvo;
    dizer(batedor, `${COLUNAS[col]} ${LINHAS[lin]}`);
    this.esperar("chute");
    if (momento === "fim") {
      this.mostrar(partida.encerrar());
      this.esperar("fim");
    }
    if (momento === "ocioso") {
      partida.ultimoReal = -Infinity;
      this.esperar("ocioso", true);
    }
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
    const encenacao = new Encenacao(previa, momento);
    encenacao.antesDoClassico();
    encenacao.chegarA();
    encenacao.rodar(previa.url.numero("t") ?? MOMENTOS[momento]);
    const perto = previa.url.texto("perto");
    previa.concluir(
      () => {
        encenacao.quadro(0);
        if (perto === "goleiro" || perto === "batedor") encenacao.dePerto(perto);
      },
      { fase: encenacao.partida.fase, momento, ...encenacao.relato },
    );
  },
  FAIXAS,
);
