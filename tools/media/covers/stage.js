import { openGame } from "../../../tests/support/browser.js";
import { advance, installPageClock } from "../../../tests/support/page-clock.js";

const FRAME_MS = 100;
const SCENE_ONLY =
  "body * { visibility: hidden !important } canvas { visibility: visible !important }";

/** Plays a built game with its demo audience and photographs it at the given seconds. */
export async function photographStage(scope, id, { seconds, withScoreboards }) {
  const { page } = await openGame(scope, `${id}/index.html?demo=1&som=0&semente=7`, {
    width: 720,
    height: 1280,
    beforeLoad: installPageClock,
  });
  const shoot = () => page.screenshot({ encoding: "base64" });
  const moments = [];
  for (const [i, second] of seconds.entries()) {
    await advance(page, (second - (seconds[i - 1] ?? 0)) * 1000, FRAME_MS);
    moments.push(await shoot());
  }
  if (!withScoreboards) await page.addStyleTag({ content: SCENE_ONLY });
  const scene = await shoot();
  await page.close();
  return { moments, scene };
}
