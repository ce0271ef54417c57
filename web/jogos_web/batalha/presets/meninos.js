/* global BATALHA_COMUM, BATALHA_PRESETS */

BATALHA_PRESETS["meninos"] = {
  ...BATALHA_COMUM,
  titulo: "Meninos x Meninas",
  lados: [
    {
      nome: "Meninos",
      cor: "#1E6FE0",
      corEscura: "#0A2A66",
      acento: "#FFFFFF",
      foto: "presets/ilustracoes/menino.svg",
      presente: { nome: "GG", icone: "GG", aceitos: ["GG"] },
      comandos: ["1", "meninos", "menino"],
    },
    {
      nome: "Meninas",
      cor: "#E8458B",
      corEscura: "#6A1238",
      acento: "#FFFFFF",
      foto: "presets/ilustracoes/menina.svg",
      presente: { nome: "Rosa", icone: "🌹", aceitos: ["Rose", "Rosa"] },
      comandos: ["2", "meninas", "menina"],
    },
  ],
};
