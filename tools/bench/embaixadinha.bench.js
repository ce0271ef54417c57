import { benchGamePage } from "./game-page.js";

await benchGamePage({
  // Few enough that all have come and been remembered after the first laps.
  viewers: 1000,
  address: "embaixadinha/index.html?semente=1",
  comments: ["mengo", "vai mengão", "palmeiras", "verdão lambreta", "timão", "vasco", "bicicleta"],
  // The warm-up counts with the first match.
  round: () => Math.max(1, window.Jogo.partida.rodada),
  // Each side shows at most three name pops of 2 elements and one trick pop of 3; there are at most
  // two banners of 1, two gift cards of 6, and a tip with three bold words.
  passing: { selectors: [".pops", ".faixas", ".presentes", ".dica"], atMost: 2 * (3 * 2 + 3) + 17 },
  settings: { "quorrinplay.embaixadinha.brasileirao": { duracao: 30 } },
});
