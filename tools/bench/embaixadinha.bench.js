import { benchGamePage } from "./game-page.js";

await benchGamePage({
  address: "embaixadinha/index.html?semente=1",
  comments: ["mengo", "vai mengão", "palmeiras", "verdão lambreta", "timão", "vasco", "bicicleta"],
  // The warm-up counts with the first match.
  round: () => Math.max(1, window.Jogo.partida.rodada),
  // What is on stage at the quietest moment: a tip has one to three bold words, and each of the two
  // gift cards may show a quantity. One node left behind in every match would come to eight.
  allowedGrowth: { "DOM nodes": 4 },
  settings: { "quorrinplay.embaixadinha.brasileirao": { duracao: 30 } },
});
