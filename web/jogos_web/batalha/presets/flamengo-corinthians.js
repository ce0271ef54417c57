/* global BATALHA_COMUM, BATALHA_PRESETS */

BATALHA_PRESETS["flamengo-corinthians"] = {
  ...BATALHA_COMUM,
  titulo: "Flamengo x Corinthians",
  lados: [
    {
      nome: "Flamengo",
      cor: "#C8102E",
      corEscura: "#3D0009",
      acento: "#111111",
      foto: "presets/ilustracoes/camisa-rubro-negra.svg",
      presente: { nome: "Rosa", icone: "🌹", aceitos: ["Rose", "Rosa"] },
      comandos: ["1", "flamengo", "mengao", "fla"],
    },
    {
      nome: "Corinthians",
      cor: "#2A2A2A",
      corEscura: "#050505",
      acento: "#FFFFFF",
      foto: "presets/ilustracoes/camisa-alvinegra.svg",
      presente: { nome: "GG", icone: "GG", aceitos: ["GG"] },
      comandos: ["2", "corinthians", "timao", "coringao"],
    },
  ],
};
