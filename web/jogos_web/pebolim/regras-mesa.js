/* global PASSO */
/* exported MESA, FUNCOES, PE, PAREDAO_X, MAX_BOLAS, ALCANCE_DA_BOLA, novaMesa, lugarDe,
   maisProximo */

// The table, in centimetres and seconds, seen from above: x runs across it, y from the goal of
// side a (y < 0) to the goal of side b.

const MESA = { larg: 68, comp: 116, gol: 20, chanfro: 7, raio: 1.7, passo: PASSO, subpassos: 6 };

/** How far from the middle the centre of a ball can go before it touches a wall. */
const ALCANCE_DA_BOLA = { x: MESA.larg / 2 - MESA.raio, y: MESA.comp / 2 - MESA.raio };

/** From the goal of side a to the goal of side b; `homens` are the figures' offsets on the rod. */
const VARETAS = [
  { lado: "a", funcao: "goleiro", homens: [0] },
  { lado: "a", funcao: "zaga", homens: [-11, 11] },
  { lado: "b", funcao: "ataque", homens: [-19, 0, 19] },
  { lado: "a", funcao: "meio", homens: [-24, -12, 0, 12, 24] },
  { lado: "b", funcao: "meio", homens: [-24, -12, 0, 12, 24] },
  { lado: "a", funcao: "ataque", homens: [-19, 0, 19] },
  { lado: "b", funcao: "zaga", homens: [-11, 11] },
  { lado: "b", funcao: "goleiro", homens: [0] },
];

/** `base` is the first place in the roster; `mira` the aim error, in half goal widths. */
const FUNCOES = {
  goleiro: { base: 0, numeros: [1], forca: 160, mira: 2.6, reacao: 11 },
  zaga: { base: 1, numeros: [2, 3], forca: 175, mira: 2.2, reacao: 8 },
  meio: { base: 3, numeros: [6, 8, 5, 10, 4], forca: 195, mira: 1.7, reacao: 7 },
  ataque: { base: 8, numeros: [7, 9, 11], forca: 235, mira: 1.25, reacao: 7.5 },
};

/** Half the size of a figure's foot, and half the width of a keeper who is a wall. */
const PE = { x: 1.5, y: 1.3 };
const PAREDAO_X = 6.5;
const MAX_BOLAS = 3;

/** Half the slide range: a keeper covers the goal, the others stop short of the wall. */
function cursoDe({ funcao, homens }) {
  if (funcao === "goleiro") return MESA.gol / 2 + 3;
  return MESA.larg / 2 - 2.4 - Math.max(...homens.map(Math.abs));
}

function novaMesa() {
  const varetas = VARETAS.map((vareta, i) => ({
    ...vareta,
    i,
    y: -MESA.comp / 2 + ((i + 0.5) * MESA.comp) / VARETAS.length,
    dir: vareta.lado === "a" ? 1 : -1,
    curso: cursoDe(vareta),
    pos: 0,
    ant: 0,
    vel: 0,
    visto: 0,
    ang: 0,
    angAnt: 0,
    chute: null,
    espera: 0,
  }));
  return { varetas, bolas: [], semChute: 0 };
}

/** The roster place of figure `k` of a rod. */
const lugarDe = (vareta, k) => FUNCOES[vareta.funcao].base + k;

/** The rod or ball nearest to a line across the table; the first one at a tie. */
function maisProximo(lista, y) {
  return lista.reduce((melhor, outro) =>
    Math.abs(outro.y - y) < Math.abs(melhor.y - y) ? outro : melhor,
  );
}
