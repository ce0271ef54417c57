/* global canaisDaCor */
/* exported camisasParecidas, uniformes */

/** How much of a shirt each pattern covers with the second colour. */
const PESO_COR2 = { liso: 0, listras: 0.5, horiz: 0.5, faixa: 0.2, diagonal: 0.2, mangas: 0.2 };
const PESO_COR2_DE_OUTRO_PADRAO = 0.3;

/** Shirts whose colours lie closer than this cannot be told apart on a phone. */
const PARECIDAS = 110;

function corDaCamisa({ cor, cor2, padrao }) {
  const peso = PESO_COR2[padrao] ?? PESO_COR2_DE_OUTRO_PADRAO;
  const segunda = canaisDaCor(cor2);
  return canaisDaCor(cor).map((canal, i) => canal * (1 - peso) + segunda[i] * peso);
}

function camisasParecidas(k1, k2) {
  const outra = corDaCamisa(k2);
  return Math.hypot(...corDaCamisa(k1).map((canal, i) => canal - outra[i])) < PARECIDAS;
}

/** The kits that two clubs wear against each other. At a clash the second club changes first. */
function uniformes(a, b) {
  const titular = ({ cor, cor2, calcao, padrao }) => ({ cor, cor2, calcao, padrao });
  const reserva = (time) => ({ ...titular(time), ...time.reserva });
  const opcoes = [
    [titular(a), titular(b)],
    [titular(a), reserva(b)],
    [reserva(a), titular(b)],
  ];
  return opcoes.find((par) => !camisasParecidas(...par)) ?? opcoes[1];
}
