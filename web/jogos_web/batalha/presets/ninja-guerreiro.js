/* global BATALHA_COMUM, BATALHA_PRESETS */

BATALHA_PRESETS["ninja-guerreiro"] = {
  ...BATALHA_COMUM,
  titulo: "Ninja x Guerreiro",
  lados: [
    {
      nome: "Ninja",
      cor: "#3B4CC0",
      corEscura: "#0E1440",
      acento: "#E63946",
      foto: "presets/ilustracoes/ninja.svg",
      presente: { nome: "Rosa", icone: "🌹", aceitos: ["Rose", "Rosa"] },
      comandos: ["1", "ninja"],
    },
    {
      nome: "Guerreiro",
      cor: "#D62828",
      corEscura: "#4A0808",
      acento: "#FFC83D",
      foto: "presets/ilustracoes/guerreiro.svg",
      presente: { nome: "GG", icone: "GG", aceitos: ["GG"] },
      comandos: ["2", "guerreiro"],
    },
  ],
};
