/* global normalizar, sortearPorPeso */
/* exported CONTATO, GRAVIDADE, TRUQUES, NOME_TRUQUE, SHOW, reconhecerTruque,
   novoSalto, alturaNoSalto, duracaoDoSalto, saltoDeTruque, saltoRapido, saltoComum */

// The flights of the ball from one body part to the next, and the tricks.

/** The height in metres at which each body part meets the ball. */
const CONTATO = { peE: 0.22, peD: 0.22, coxaE: 0.72, coxaD: 0.72, cabeca: 1.86 };
const GRAVIDADE = 9.8;

/** How many times longer a flight takes in slow motion. */
const CAMERA_LENTA = 2.6;

const NOME_TRUQUE = {
  lambreta: "Lambreta",
  chapeu: "Chapéu",
  bicicleta: "Bicicleta",
  calcanhar: "Calcanhar",
  ombro: "Ombro",
};
const TRUQUES = Object.keys(NOME_TRUQUE);

const PALAVRAS_TRUQUE = new Map([
  ["lambreta", "lambreta"],
  ["lambretinha", "lambreta"],
  ["chapeu", "chapeu"],
  ["chapeuzinho", "chapeu"],
  ["chapelzinho", "chapeu"],
  ["bicicleta", "bicicleta"],
  ["bike", "bicicleta"],
  ["calcanhar", "calcanhar"],
  ["calcanhada", "calcanhar"],
  ["ombro", "ombro"],
  ["ombrinho", "ombro"],
]);

const SHOW = [
  ...["lambreta", "chapeu", "calcanhar", "ombro", "bicicleta"],
  ...["chapeu", "lambreta", "ombro", "calcanhar", "bicicleta"],
];

/** Where the ball goes next, by weight. A tired player uses his feet. */
const PARTES_POR_FOLEGO = [
  { acimaDe: 0.55, pesos: { peE: 3, peD: 3, coxaE: 1.5, coxaD: 1.5, cabeca: 1.3 } },
  { acimaDe: 0.25, pesos: { peE: 4, peD: 4, coxaE: 1, coxaD: 1, cabeca: 0.5 } },
  { acimaDe: -Infinity, pesos: { peE: 5, peD: 5, coxaE: 0.6, coxaD: 0.6 } },
];

const ALTURA_MINIMA_DO_PASSE = 1.3;

function reconhecerTruque(texto) {
  const palavras = normalizar(texto).split(" ");
  return PALAVRAS_TRUQUE.get(palavras.find((palavra) => PALAVRAS_TRUQUE.has(palavra))) ?? null;
}

/** A flight whose apex lies `altura` metres above the higher of its two ends. */
function novoSalto(de, para, altura, gravidade = GRAVIDADE, extra = {}) {
  const ap = Math.max(CONTATO[de], CONTATO[para]) + altura;
  const subida = Math.sqrt((2 * (ap - CONTATO[de])) / gravidade);
  const T = subida + Math.sqrt((2 * (ap - CONTATO[para])) / gravidade);
  return {
    de,
    para,
    ap,
    fu: subida / T,
    T,
    f: 0,
    j0: 0,
    j1: 0,
    truque: null,
    rapido: false,
    ...extra,
  };
}

function alturaNoSalto({ de, para, ap, fu }, f) {
  if (f < fu) return CONTATO[de] + (ap - CONTATO[de]) * (1 - (1 - f / fu) ** 2);
  return ap - (ap - CONTATO[para]) * ((f - fu) / (1 - fu)) ** 2;
}

/** The seconds that a side's current flight takes at game time `t`. */
function duracaoDoSalto(lado, t) {
  return lado.salto.T * (lado.lentoAte > t ? CAMERA_LENTA : 1);
}

// Each of these continues from where the flight `anterior` arrived.

function saltoDeTruque(anterior, { nome, show }) {
  const altura = nome === "bicicleta" ? 2.4 : 1.4;
  const extra = { j0: anterior.j1, j1: anterior.j1, truque: nome, T: show ? 0.8 : 1.4 };
  return novoSalto(anterior.para, "peD", altura, GRAVIDADE, extra);
}

function saltoRapido(anterior) {
  const outroPe = anterior.para === "peD" ? "peE" : "peD";
  const extra = { j0: anterior.j1, j1: anterior.j1, rapido: true };
  return novoSalto(anterior.para, outroPe, 0.1, GRAVIDADE * 2.2, extra);
}

/** An ordinary bounce to the player `j1`: the less breath, the higher it goes. */
function saltoComum(anterior, j1, folego, aleatorio) {
  const aperto = (1 - folego) ** 1.3;
  let altura = (0.35 + 2.6 * aperto) * (0.85 + aleatorio() * 0.3);
  if (j1 !== anterior.j1) altura = Math.max(altura, ALTURA_MINIMA_DO_PASSE);
  const { pesos } = PARTES_POR_FOLEGO.find(({ acimaDe }) => folego > acimaDe);
  const para = sortearPorPeso(Object.keys(pesos), (parte) => pesos[parte], aleatorio);
  return novoSalto(anterior.para, para, altura, GRAVIDADE, { j0: anterior.j1, j1 });
}
