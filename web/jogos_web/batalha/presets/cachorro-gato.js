/* global BATALHA_COMUM, BATALHA_PRESETS */

BATALHA_PRESETS["cachorro-gato"] = {
  ...BATALHA_COMUM,
  titulo: "Cachorro x Gato",
  lados: [
    {
      nome: "Cachorro",
      cor: "#E07B24",
      corEscura: "#5A2A05",
      acento: "#FFF1D6",
      foto: "presets/ilustracoes/cachorro.svg",
      presente: { nome: "Rosa", icone: "🌹", aceitos: ["Rose", "Rosa"] },
      comandos: ["1", "cachorro", "dog", "au"],
    },
    {
      nome: "Gato",
      cor: "#7048C8",
      corEscura: "#24124F",
      acento: "#FFC83D",
      foto: "presets/ilustracoes/gato.svg",
      presente: { nome: "GG", icone: "GG", aceitos: ["GG"] },
      comandos: ["2", "gato", "miau"],
    },
  ],
};
