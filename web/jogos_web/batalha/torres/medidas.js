/* global formatarNumero, metrosNaTela */
/* exported CENAS, ATAQUES, OURO, entre, aoAcaso, numeroMetros, textoMetros */

/** Stage pixels: the ground, the highest top, the towers' centres, the piece width, the ruler. */
const CENAS = {
  vertical: { W: 1080, H: 1920, chao: 1650, teto: 1084, xs: [390, 690], larg: 250, regua: 540 },
  horizontal: { W: 1920, H: 1080, chao: 930, teto: 450, xs: [720, 1200], larg: 280, regua: 960 },
};

/** Seconds until an attack hits, and in all. */
const ATAQUES = {
  vento: { antes: 0.35, dura: 1.4 },
  raio: { antes: 0.3, dura: 1 },
  bola: { antes: 0.8, dura: 2 },
  terremoto: { antes: 0.3, dura: 2.6 },
};

const OURO = "#FFD45A";

function entre(minimo, maximo) {
  return minimo + Math.random() * (maximo - minimo);
}

function aoAcaso(lista) {
  return lista[Math.floor(Math.random() * lista.length)];
}

function numeroMetros(metros) {
  return formatarNumero(metrosNaTela(metros), 1);
}

function textoMetros(metros) {
  return `${numeroMetros(metros)} m`;
}
