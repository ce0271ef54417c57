/* global FUNCOES */
/* exported BONECO_LIVRE, novoElenco, lugarDoDono, lugarParaEntrar */

// A club's roster: eleven figures, each of which a viewer can own.

/** The first fan gets the centre forward; the keeper goes last. */
const ORDEM_ENTRADA = [9, 8, 10, 5, 4, 6, 3, 7, 1, 2, 0];
const BONECO_LIVRE = { dono: null, desde: 0, gols: 0, craque: false, bomba: false };

function novoElenco() {
  const numeros = Object.values(FUNCOES).flatMap((funcao) => funcao.numeros);
  return numeros.map((numero) => ({ numero, ...BONECO_LIVRE }));
}

const lugarDoDono = (elenco, id) => elenco.findIndex(({ dono }) => dono?.id === id);

/** A free place, else that of the longest-idle owner without a goal; null when all have scored. */
function lugarParaEntrar(elenco) {
  const livre = ORDEM_ENTRADA.find((lugar) => !elenco[lugar].dono);
  if (livre !== undefined) return livre;
  const semGol = ORDEM_ENTRADA.filter((lugar) => elenco[lugar].gols === 0);
  return semGol.sort((x, y) => elenco[x].desde - elenco[y].desde)[0] ?? null;
}
