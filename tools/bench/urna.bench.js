import { benchGamePage } from "./game-page.js";

await benchGamePage({
  // Few enough that all have come and been remembered after the first laps.
  viewers: 1000,
  address: "urna/index.html?rodada=20",
  comments: ["1", "2", "vermelho", "verde", "rosa"],
  round: () => window.urna.numero,
  laps: 5,
  // The last twelve votes, of up to 8 elements each, seven bubbles of 6 and two banners of 11.
  passing: { selectors: [".ultimos", ".bolhas", ".faixas"], atMost: 12 * 8 + 7 * 6 + 2 * 11 },
});
