/* global arredondar, entre, misturarCor */
/* exported Pecas */

/** Turns what the rules scored into the pieces that stand for it. */
const Pecas = {
  /**
   * By the coins that a piece stands for. `largura` is a range, as a fraction of the tower's;
   * `espalha` is how badly it is aimed; `min` is its least height in pixels.
   */
  TIPOS: [
    { nome: "tijolo", de: 0, largura: [0.64, 0.8], espalha: 0.19, impacto: 0, min: 14 },
    { nome: "caixa", de: 5, largura: [0.7, 0.86], espalha: 0.19, impacto: 0, min: 18 },
    { nome: "bloco", de: 30, largura: [0.8, 0.94], espalha: 0.18, impacto: 0.12, min: 24 },
    { nome: "grande", de: 100, largura: [0.94, 1], espalha: 0.05, impacto: 0.45, min: 32 },
    { nome: "enorme", de: 500, largura: [1, 1], espalha: 0, impacto: 0.75, min: 40 },
    { nome: "mega", de: 1000, largura: [1, 1], espalha: 0, impacto: 1, min: 48 },
  ],
  /** Narrow and low, so that a comment never looks like a gift. */
  TIJOLINHO: { nome: "tijolinho", largura: [0.4, 0.46], espalha: 0.12, impacto: 0, min: 16 },

  forte: ({ tipo }) => tipo.impacto >= 0.4,

  /** `antes` is how many pieces the tower already has; neighbours get different shades. */
  doEvento(evento, cor, larg, antes) {
    const { pontos, quem, lado, dobrado = false } = evento;
    const tijolinho = evento.tipo === "tijolinho";
    const { n, tipo } = tijolinho ? { n: 1, tipo: Pecas.TIJOLINHO } : Pecas.dividir(evento);
    // Whole centimetres, so that the pieces add up to the score exactly.
    const ate = (i) => arredondar((pontos * i) / n);
    return Array.from({ length: n }, (_, i) => ({
      m: arredondar(ate(i + 1) - ate(i)),
      w: entre(...tipo.largura) * larg,
      x: 0,
      tipo,
      quem,
      lado,
      cor: tijolinho ? misturarCor(cor, "#FFFFFF", 0.55) : cor,
      luz: (antes + i) % 3,
      dobrado: dobrado && i === 0,
      valor: i === 0 && !tijolinho ? pontos : null,
      ultima: i === n - 1,
      evento,
      nasc: -Infinity,
    }));
  },

  /** A combo of cheap gifts rains as small pieces; a big gift comes as a few heavy ones. */
  dividir({ pontos, quantidade }) {
    const tipoDe = (moedas) => Pecas.TIPOS.findLast(({ de }) => de <= moedas);
    if (quantidade > 1 && pontos / quantidade < 30) {
      const n = Math.min(8, quantidade);
      return { n, tipo: tipoDe(pontos / n) };
    }
    const degraus = [100, 500, 2000].filter((moedas) => pontos >= moedas).length;
    return { n: degraus ? degraus + 2 : 1, tipo: tipoDe(pontos) };
  },
};
