import { openGame } from "../../../tests/support/browser.js";
import { advance, installPageClock } from "../../../tests/support/page-clock.js";

const EXPOSURE_MS = 100;

const showOnly = (selector) =>
  `body :not(${selector}) { visibility: hidden !important } :where(${selector}) { visibility: visible }`;

/** Runs in the page, so that the same demo is played, and the same cover made, every time. */
function fixChance() {
  let state = 7;
  Math.random = () => (state = (state * 48_271) % 0x7fffffff) / 0x7fffffff;
}

/** Runs in the page. WebGL in software is slow, so it draws only while `window.shutterOpen`. */
function installShutter() {
  const gl = WebGL2RenderingContext.prototype;
  const calls = ["clear", "blitFramebuffer", "drawArrays", "drawElements"];
  for (const name of [...calls, "drawArraysInstanced", "drawElementsInstanced"]) {
    const draw = gl[name];
    gl[name] = function (...args) {
      if (window.shutterOpen) draw.apply(this, args);
    };
  }
}

async function playFor(page, seconds) {
  await page.evaluate(() => (window.shutterOpen = false));
  await advance(page, seconds * 1000 - EXPOSURE_MS);
  await page.evaluate(() => (window.shutterOpen = true));
  await advance(page, EXPOSURE_MS);
}

/** Plays a built game with its demo audience and photographs it at the given seconds. */
export async function photographStage(scope, id, { seconds, shown = "canvas" }) {
  const { page, problems } = await openGame(scope, `${id}/index.html?demo=1&som=0&semente=7`, {
    width: 720,
    height: 1280,
    beforeLoad: [installPageClock, fixChance, installShutter]
      .map((step) => `(${step})();`)
      .join(""),
  });
  const missing = problems.find((problem) => problem.startsWith("404"));
  if (missing) throw new Error(`${id} is not fully built: ${missing}`);

  const shoot = () => page.screenshot({ encoding: "base64" });
  const moments = [];
  for (const [i, second] of seconds.entries()) {
    await playFor(page, second - (seconds[i - 1] ?? 0));
    moments.push(await shoot());
  }
  await page.addStyleTag({ content: showOnly(shown) });
  const scene = await shoot();
  await page.close();
  return { moments, scene };
}
