/* exported PRESIDENCIAL_PRESETS, PRESIDENCIAL_PRESET_PADRAO */

const PRESIDENCIAL_PRESET_PADRAO = "vermelho-verde";

/** Metres and seconds. A preset may add `arte`, two pictures that replace the sides' own. */
const PRESIDENCIAL_PRESETS = {
  "vermelho-verde": {
    titulo: "Corrida Presidencial",
    // The page global that holds the two sides.
    candidatos: "CANDIDATOS",
    pista: 1000,
    // Speed without any support, in metres a second.
    base: 2.5,
    comentario: { pontos: 1, intervalo: 5, teto: 6 },
    curtida: { cada: 25, pontos: 0.5, intervalo: 5, teto: 6 },
    seguiu: { pontos: 2 },
    // By the price of one gift: a combo of twenty roses is still a rose.
    faixas: [
      { de: 1, efeito: "impulso" },
      { de: 10, efeito: "nitro" },
      { de: 100, efeito: "banana" },
      { de: 500, efeito: "jato" },
    ],
    impulso: { metrosPorMoeda: 1, teto: 120 },
    nitro: { segundos: 2, metrosPorMoeda: 1, teto: 120 },
    // The rival stays down for `segundos`; the thrower gets the metres as a nitro.
    banana: { segundos: 2.5, metrosPorMoeda: 0.8, teto: 150 },
    jato: { segundos: 3, metrosPorMoeda: 0.6, teto: 260 },
    // The fraction of the track at which the final stretch begins.
    retaFinal: 0.85,
    // The side behind has caught up when a gap of `de` closes to `para`.
    encostou: { de: 30, para: 8 },
    modoSeguro: true,
    largada: 3,
    chegada: 2.4,
    podio: 10,
    som: true,
    volume: 80,
    musica: 100,
  },
};
