import { benchGamePage } from "./game-page.js";

await benchGamePage({
  // Few enough that all have come and been remembered after the first laps.
  viewers: 1000,
  address: "batalha/index.html?rodada=30",
  comments: ["1", "2", "vermelho", "verde"],
  round: () => window.batalha.numero,
  settings: { "vexlo.beta.batalha.vermelho-verde": { rodada: { vitoria: 4 } } },
  // Banners and bubbles come and go with the audience.
  allowedGrowth: { "DOM nodes": 40 },
});
