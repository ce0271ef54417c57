import { benchGamePage } from "./game-page.js";

await benchGamePage({
  address: "embaixadinha/index.html?semente=1",
  comments: ["mengo", "vai mengão", "palmeiras", "verdão lambreta", "timão", "vasco", "bicicleta"],
  round: () => window.Jogo.partida.rodada,
  settings: { "quorrinplay.embaixadinha.brasileirao": { duracao: 30 } },
});
