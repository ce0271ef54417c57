// Everything that changes from one battle to another. The other presets, in presets/, add
// themselves to this table. The launcher's pages load this script too, so it stands alone.

window.BATALHA_PRESET_PADRAO = "vermelho-verde";

/** What the rules go by where a preset says nothing. Amounts are metres, intervals seconds. */
window.BATALHA_REGRAS = {
  comentario: { metros: 0.2, intervalo: 5, teto: 6 },
  curtida: { cada: 25, metros: 0.5, intervalo: 5, teto: 6 },
  seguiu: { metros: 1 },
  ataque: { maxPct: 40 },
  dobro: { atras: 50, minimo: 150, segundos: 10, intervalo: 45 },
};

/** The numbers that every shipped preset plays by. */
window.BATALHA_COMUM = {
  rodada: { segundos: 180, prorrogacao: 20, vitoria: 14, automatica: true },
  meta: { moedas: 3000 },
  destaqueMoedas: 99,
  viradaMinima: 60,
  som: true,
  volume: 50,
};

window.BATALHA_PRESETS = {
  "vermelho-verde": {
    ...window.BATALHA_COMUM,
    ...window.BATALHA_REGRAS,
    titulo: "Vermelho x Verde",
    desenho: "congresso",
    modoSeguro: true,
    rodada: { ...window.BATALHA_COMUM.rodada, prorrogacoesMax: 3 },
    lados: [
      {
        nome: "Vermelho",
        cor: "#D8141F",
        corEscura: "#5C0710",
        acento: "#FFFFFF",
        presente: {
          nome: "Rosa",
          icone: "🌹",
          aceitos: ["Rose", "Rosa"],
          palavras: ["rosas", "rosinha"],
        },
        comandos: ["1", "vermelho"],
        falas: [],
      },
      {
        nome: "Verde",
        cor: "#00873F",
        corEscura: "#00351A",
        acento: "#FFD400",
        presente: {
          nome: "Rosa branca",
          icone: "🌹",
          imagem: "presets/ilustracoes/rosa-branca.svg",
          aceitos: ["White Rose", "Rosa branca", "Rosa Branca", "GG"],
          palavras: ["branca", "rosa branca", "gg"],
        },
        comandos: ["2", "verde"],
        falas: [],
      },
    ],
  },
};
