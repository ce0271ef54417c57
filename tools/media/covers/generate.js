// Makes the hero picture and the poster of every catalogue entry in web/launcher/jogos.
// Build the games first; then: node tools/media/covers/generate.js [game id]...

import path from "node:path";
import { startBrowser } from "../../../tests/support/browser.js";
import { ROOT } from "../../../tests/support/paths.js";
import { loadScripts } from "../../../tests/support/scripts.js";
import { withCleanup } from "../../bench/support.js";
import { COVERS } from "./covers.js";
import { HERO, POSTER, fitTitle, fromDrawing, fromStage } from "./layout.js";
import { photographStage } from "./stage.js";

const QUALITY = 86;

async function pagesOf(scope, id) {
  const cover = COVERS[id];
  if (cover.stage) return fromStage(await photographStage(scope, id, cover.stage), cover);
  const { default: draw } = await import(`./drawings/${id}.js`);
  return fromDrawing(draw(), cover);
}

async function photograph(page, html, size, file) {
  await page.setViewport(size);
  await page.setContent(html);
  await page.evaluate(fitTitle);
  await page.screenshot({ path: path.join(ROOT, "web/launcher", file), quality: QUALITY });
  console.log(file);
}

const { JOGOS } = loadScripts(["launcher/catalogo.js"]);
const wanted = process.argv.slice(2);
await withCleanup(async (scope) => {
  const page = await (await startBrowser(scope)).newPage();
  for (const { id, capa, cartaz } of JOGOS) {
    if (wanted.length && !wanted.includes(id)) continue;
    const { hero, poster } = await pagesOf(scope, id);
    await photograph(page, hero, HERO, capa);
    await photograph(page, poster, POSTER, cartaz);
  }
});
