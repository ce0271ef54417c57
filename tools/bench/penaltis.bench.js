import { benchGamePage } from "./game-page.js";

await benchGamePage({
  address: "penaltis/index.html?semente=1",
  comments: ["mengo", "mengão esquerda", "palmeiras", "verdão cavadinha", "timão", "vasco", "alto"],
  // The warm-up counts with the first match.
  round: () => Math.max(1, window.Jogo.partida.rodada),
});
