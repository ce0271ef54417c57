import { benchGamePage } from "./game-page.js";

await benchGamePage({
  // Few enough that all have come and been remembered after the first laps.
  viewers: 1000,
  // Such an audience runs the usual 1000 m in seconds, which would leave mostly podium to measure.
  address: "presidencial/index.html?pista=5000",
  comments: ["1", "2", "vermelho", "verde", "rosa"],
  round: () => window.Jogo.corrida.numero,
  laps: 5,
});
