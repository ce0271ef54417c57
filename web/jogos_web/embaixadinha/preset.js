/* global PRESET_DOS_CLUBES */
/* exported EMBAIXADINHA_PRESETS, EMBAIXADINHA_PRESET_PADRAO */

// Times are in seconds; breath runs from 0 to 1.
const EMBAIXADINHA_PRESETS = {
  brasileirao: {
    titulo: "Direvuzerizo Zuvereri",
    ...PRESET_DOS_CLUBES,
    duracao: 120,
    janelaCitacao: 60,
    folego: {
      inicio: 0.8,
      queda: 0.04,
      quedaPorToque: 0.0006,
      quedaMaxima: 0.22,
      toque: 0.2,
      curtida: 0.004,
      curtidaMaxima: 0.06,
    },
    recomeco: 2,
    recordeMinimo: 20,
    intervaloTruque: 20,
    reforco: 20,
    reforcoValor: 2,
    lento: 8,
    vento: 6,
    blindada: 15,
    filaMaxima: 12,
    faixas: [
      { moedas: 1, nome: "Bola brilhante" },
      { moedas: 10, nome: "Câmera lenta" },
      { moedas: 100, nome: "Vento no rival" },
      { moedas: 500, nome: "Bola de fogo" },
      { moedas: 3000, nome: "Show do craque" },
    ],
    demo: { ...PRESET_DOS_CLUBES.demo, ritmo: 3 },
  },
};

const EMBAIXADINHA_PRESET_PADRAO = "brasileirao";
