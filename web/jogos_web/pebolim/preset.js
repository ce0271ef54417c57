/* global PRESET_DOS_CLUBES */
/* exported PEBOLIM_PRESETS, PEBOLIM_PRESET_PADRAO */

// Times are in seconds; pressure runs from 0 to 1.
const PEBOLIM_PRESETS = {
  brasileirao: {
    titulo: "Reredoz Ovudavu",
    ...PRESET_DOS_CLUBES,
    gols: 5,
    duracao: 180,
    tempos: { ...PRESET_DOS_CLUBES.tempos, gol: 3.4 },
    janelaCitacao: 90,
    intervaloBomba: 20,
    curtidasPorPressao: 120,
    pressaoCai: 0.012,
    turbo: 8,
    gelo: 5,
    chuva: 12,
    paredao: 20,
    filaMaxima: 12,
    mesaTreme: 3,
    faixas: [
      { moedas: 1, nome: "Bola brilhante" },
      { moedas: 10, nome: "Canhão" },
      { moedas: 100, nome: "Gelo no goleiro" },
      { moedas: 500, nome: "Bola de fogo" },
      { moedas: 3000, nome: "Chuva de bolas" },
    ],
  },
};

const PEBOLIM_PRESET_PADRAO = "brasileirao";
