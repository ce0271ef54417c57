/* global Cena, FAIXAS_EFEITO, PASSO, PEBOLIM_PRESETS, PEBOLIM_PRESET_PADRAO, Pebolim, Previa */

/** The moments that `?momento=` can show, and the seconds that each runs on once it is reached. */
const MOMENTOS = {
  jogo: 5,
  gol: 0.7,
  turbo: 1.2,
  gelo: 1,
  fogo: 0.25,
  brilho: 1,
  chuva: 2.5,
  fim: 2.5,
  ocioso: 2,
};
const ESPERA_MAXIMA = 120;

/** Plays the real rules with ten fans until a moment is reached. */
class Encenacao {
  constructor(previa) {
    this.previa = previa;
    this.partida = new Pebolim(previa.cfg, previa.aleatorio);
    this.plateia = previa.espectadores(previa.time("a", "flamengo"), previa.time("b", "palmeiras"));
  }

  quadro(dt) {
    Cena.quadro(dt, this.partida.t, this.partida);
  }

  passo() {
    this.ultimos = this.partida.passo(PASSO);
    this.previa.contar(this.ultimos);
    this.quadro(PASSO);
  }

  rodar(segundos, chegou) {
    this.previa.rodar(segundos, () => this.passo(), chegou);
  }

  /** Plays until a happening of that kind, and with that effect when one is given. */
  esperar(tipo, efeito) {
    this.ultimos = [];
    const serve = (ev) => ev.tipo === tipo && (!efeito || ev.efeito === efeito);
    this.rodar(ESPERA_MAXIMA, () => {
      // Nobody comments here, and a long wait must not end in the idle pause.
      this.partida.ultimoReal = this.partida.t;
      return this.ultimos.some(serve);
    });
  }

  chegarA(momento) {
    const { partida, previa, plateia } = this;
    const faixa = FAIXAS_EFEITO.indexOf(momento);
    for (const quem of plateia) previa.contar(partida.comentario(quem, quem.apelido));
    this.esperar("saque");

    if (faixa >= 0) previa.contar(partida.presente(plateia[0], { nome: "Rose", moedas: 1, faixa }));
    if (momento === "fogo" || momento === "brilho") this.esperar("chute", momento);
    if (momento === "turbo") partida.jogo.pressao[partida.jogo.a] = 1;
    if (momento === "ocioso") partida.ultimoReal = -Infinity;
    if (momento === "fim") partida.encerrar();
    if (momento === "gol" || momento === "fim") this.esperar(momento);
  }
}

Previa.abrir(PEBOLIM_PRESETS[PEBOLIM_PRESET_PADRAO], (previa) => {
  const pedido = previa.url.texto("momento");
  const momento = Object.hasOwn(MOMENTOS, pedido) ? pedido : "jogo";
  const encenacao = new Encenacao(previa);

  // The page can make these calls before the first match, so they must not fail.
  Cena.festa("flamengo", 1);
  Cena.confete(null, 10);
  encenacao.quadro(PASSO);

  encenacao.chegarA(momento);
  encenacao.rodar(previa.url.numero("t") ?? MOMENTOS[momento]);
  const { fase, jogo } = encenacao.partida;
  previa.concluir(() => encenacao.quadro(0), { fase, gols: Object.values(jogo.gols).join("x") });
});
