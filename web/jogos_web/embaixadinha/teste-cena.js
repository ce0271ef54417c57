/* global Cena, EMBAIXADINHA_PRESETS, EMBAIXADINHA_PRESET_PADRAO, Embaixadinha, FAIXAS_EFEITO, PASSO,
   Previa */

/** The moments that `?momento=` can show, and the seconds that each runs on once it is reached. */
const MOMENTOS = {
  jogo: 4,
  truque: 0.8,
  reforco: 2.5,
  brilho: 1.2,
  lento: 2,
  vento: 0.9,
  fogo: 1.5,
  show: 2.6,
  caiu: 0.9,
  recorde: 1.3,
  fim: 3,
  ocioso: 3,
  neutro: 2,
};
const PASSOS_ENTRE_COMENTARIOS = 20;
const ESPERA_MAXIMA = 120;

/** Plays the real rules with a fixed audience until a moment is reached. */
class Encenacao {
  constructor(previa) {
    this.previa = previa;
    this.partida = new Embaixadinha(previa.cfg, previa.aleatorio);
    this.plateia = previa.espectadores(previa.time("a", "flamengo"), previa.time("b", "palmeiras"));
    this.comentando = true;
    this.passos = 0;
  }

  quadro(dt) {
    const { fase, alfa, jogo, t } = this.partida;
    Cena.quadro(dt, t, { fase, alfa, jogo, t });
  }

  passo() {
    const vez = this.passos++ / PASSOS_ENTRE_COMENTARIOS;
    if (this.comentando && Number.isInteger(vez)) {
      const quem = this.plateia[vez % this.plateia.length];
      this.previa.contar(this.partida.comentario(quem, quem.apelido));
    }
    this.previa.contar(this.partida.passo(PASSO));
    this.quadro(PASSO);
  }

  rodar(segundos, chegou) {
    this.previa.rodar(segundos, () => this.passo(), chegou);
  }

  esperar(tipo) {
    this.rodar(ESPERA_MAXIMA, () => this.previa.eventos.has(tipo));
  }

  chegarA(momento) {
    const { partida, previa } = this;
    const [fa] = this.plateia;
    const faixa = FAIXAS_EFEITO.indexOf(momento);
    if (momento === "neutro") return;
    this.esperar("valendo");
    this.rodar(2);
    // Only its own moment is about the record; elsewhere its confetti would hide the picture.
    if (momento !== "recorde") partida.recorde.n = Infinity;
    this.comentando = momento !== "caiu" && momento !== "ocioso";

    if (faixa >= 0) previa.contar(partida.presente(fa, { nome: "Rose", moedas: 1, faixa }));
    if (momento === "reforco") previa.contar(partida.seguiu(fa));
    if (momento === "fim") partida.encerrar();
    if (momento === "truque")
      previa.contar(partida.comentario(fa, previa.url.texto("qual") ?? "lambreta"));
    if (momento !== "jogo") this.esperar(faixa >= 0 ? "efeito" : momento);
  }
}

Previa.abrir(EMBAIXADINHA_PRESETS[EMBAIXADINHA_PRESET_PADRAO], (previa) => {
  const pedido = previa.url.texto("momento");
  const momento = Object.hasOwn(MOMENTOS, pedido) ? pedido : "jogo";
  const encenacao = new Encenacao(previa);
  const { partida } = encenacao;

  // The page can make these calls before the first match, so they must not fail.
  Cena.festa("flamengo", 1);
  Cena.confete(null, 0);
  Cena.toque({ time: "flamengo", origem: "comentario" });
  encenacao.quadro(PASSO);

  encenacao.chegarA(momento);
  encenacao.rodar(previa.url.numero("t") ?? MOMENTOS[momento]);
  const seq = partida.jogo ? partida.lados.map((lado) => lado.seq).join("x") : "";
  previa.concluir(() => encenacao.quadro(0), { fase: partida.fase, seq });
});
