/* exported URNA_PRESETS, URNA_PRESET_PADRAO */

const URNA_PRESET_PADRAO = "vermelho-verde";

/** Times are in seconds. A preset may add `arte`, two pictures that replace the sides' own. */
const URNA_PRESETS = {
  "vermelho-verde": {
    titulo: "Urna Eletrônica",
    // The page global that holds the two sides.
    candidatos: "CANDIDATOS",
    rodada: {
      segundos: 300,
      prorrogacao: 20,
      prorrogacoesMax: 3,
      apuracao: 6,
      vitoria: 12,
      automatica: true,
    },
    // A gift of at least this many votes is a mass vote.
    massa: 100,
    // A lead change is announced only from this round total on.
    viradaMinima: 30,
    comentario: { pontos: 1, intervalo: 5, teto: 3 },
    curtida: { cada: 25, pontos: 1, intervalo: 5, teto: 3 },
    seguiu: { pontos: 1 },
    modoSeguro: true,
    // Hides the sides' names and leaves only the narrator's lines.
    ultraSeguro: true,
    som: true,
    volume: 80,
    musica: 100,
  },
};
