/* global SinaisSonoros */
/* exported SOM_AQUARIO */

const SOM_AQUARIO = {
  SONS: [
    "trilha",
    "bolha",
    "petisco",
    "nhac",
    "pop",
    "splash",
    "brilho",
    "bau",
    "tubarao",
    "baleia",
  ],
  TRILHA: "trilha",
  VOLUME_TRILHA: 0.8,
  CURTO: { ms: 60, variacao: 0.14, maximo: 3 },
  MAX_SIMULTANEOS: { bolha: 2, nhac: 3, petisco: 2, pop: 3, splash: 2 },
  FALAS: "AQUARIO_FALAS",
  FALA_FORTE: ["baleia", "tubarao", "nivel", "noturno", "tartaruga"],
  ANUNCIO: ["baleia", "tubarao", "nivel", "noturno"],
  FILA_DE_ANUNCIOS: 3,
  RESPIRO: 1.6,
  VOLUME_VOZ: 1.1,
  REGISTRAR: true,

  SUBIDA(som, faixa) {
    SinaisSonoros.arpejo(som, faixa, {
      base: 659.25,
      intervalo: 0.09 - 0.008 * faixa,
      dur: 0.22,
      durFinal: 0.4 + 0.1 * faixa,
      onda: "sine",
      volume: 0.05 + 0.02 * faixa,
    });
  },
};
