import { benchGamePage } from "./game-page.js";

await benchGamePage({
  // Few enough that all have come and been remembered after the first laps.
  viewers: 1000,
  address: "pebolim/index.html?semente=1",
  comments: ["mengo", "mengão chuta", "palmeiras", "verdão bomba", "timão", "vasco", "chuta"],
  // The warm-up counts with the first match.
  round: () => Math.max(1, window.Jogo.partida.rodada),
});
