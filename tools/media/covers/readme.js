// Makes docs/pictures/palcos.jpg: the six games' stages side by side, each at a moment of its demo.
// Build the games first; then: node tools/media/covers/readme.js

import path from "node:path";
import { startBrowser } from "../../../tests/support/browser.js";
import { ROOT } from "../../../tests/support/paths.js";
import { withCleanup } from "../../bench/support.js";
import { COVERS } from "./covers.js";
import { photographStage } from "./stage.js";

const GAMES = ["batalha", "urna", "presidencial", "embaixadinha", "pebolim", "penaltis"];
const TILE = { width: 360, height: 640 };
const GAP = 12;

await withCleanup(async (scope) => {
  const tiles = [];
  for (const id of GAMES) {
    const { stage } = COVERS[id];
    const { moments } = await photographStage(scope, id, { seconds: [stage.seconds.at(-1)] });
    tiles.push(`<img src="data:image/png;base64,${moments[0]}">`);
  }
  const width = GAMES.length * TILE.width + (GAMES.length + 1) * GAP;
  const height = TILE.height + 2 * GAP;
  const page = await (await startBrowser(scope)).newPage();
  await page.setViewport({ width, height });
  await page.setContent(`<style>
      body { margin: 0; display: flex; gap: ${GAP}px; padding: ${GAP}px; background: #0b1512 }
      img { width: ${TILE.width}px; height: ${TILE.height}px; border-radius: 18px }
    </style>${tiles.join("")}`);
  await page.evaluate(() => Promise.all([...document.images].map((image) => image.decode())));
  const file = path.join(ROOT, "docs/pictures/palcos.jpg");
  await page.screenshot({ path: file, quality: 82 });
  console.log(path.relative(ROOT, file));
});
