import { benchGamePage } from "./game-page.js";

await benchGamePage({
  address: "urna/index.html?rodada=20",
  comments: ["1", "2", "vermelho", "verde", "rosa"],
  round: () => window.urna.numero,
  laps: 5,
});
