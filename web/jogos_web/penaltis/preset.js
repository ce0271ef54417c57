/* global PRESET_DOS_CLUBES */
/* exported PENALTIS_PRESETS, PENALTIS_PRESET_PADRAO */

// Times are in seconds; pressure runs from 0 to 1; the odds of a kick are chances from 0 to 1.
// A club may carry `numeros`, the shirt numbers of the bots that kick when its queue is empty.
const PENALTIS_PRESETS = {
  brasileirao: {
    titulo: "Vazidevo ve Zare",
    ...PRESET_DOS_CLUBES,
    cobrancas: 5,
    tempos: {
      ...PRESET_DOS_CLUBES.tempos,
      prepara: 3.4,
      chute: 1.3,
      reacao: 2.8,
      replay: 3.2,
    },
    janelaCitacao: 90,
    curtidasPorPressao: 120,
    pressaoCai: 0.012,
    chute: {
      erro: 0.09,
      erroAlto: 0.16,
      trave: 0.45,
      alto: 0.35,
      defesaBaixo: 0.72,
      defesaAlto: 0.42,
      defesaMeio: 0.85,
      meioBatedor: 0.14,
      meioGoleiro: 0.12,
    },
    faixas: [
      { moedas: 1, nome: "Bola brilhante" },
      { moedas: 10, nome: "Fura-fila com efeito" },
      { moedas: 100, nome: "Frango do goleiro" },
      { moedas: 500, nome: "Chute de fogo" },
      { moedas: 3000, nome: "Gol de placa" },
    ],
  },
};

const PENALTIS_PRESET_PADRAO = "brasileirao";
