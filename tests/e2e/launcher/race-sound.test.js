import assert from "node:assert/strict";
import { test } from "node:test";
import { watchProblems } from "../../support/browser.js";
import { startLauncher } from "../../support/launcher.js";
import { until } from "../../support/wait.js";

/** Notes, by clip, how often each audio element has ended or gone back to its start. */
function watchAudio() {
  window.heard = {};
  window.audios = [];
  window.Audio = class extends Audio {
    constructor(source) {
      super(source);
      const note = (what) => {
        const key = `${this.src.match(/([\w-]+)\.mp3$/)?.[1]} ${what}`;
        window.heard[key] = (window.heard[key] ?? 0) + 1;
      };
      let last = 0;
      this.addEventListener("ended", () => note("ended"));
      this.addEventListener("timeupdate", () => {
        if (this.loop && this.currentTime < last) note("looped");
        last = this.currentTime;
      });
      window.audios.push(this);
    }
  };
}

/** Opens a game in the launcher with its audio watched, and its loops sped up. */
async function openWatched(launcher, id) {
  await launcher.invoke("game_open", { id, demo: true });
  const page = await launcher.gamePage(id);
  await page.evaluateOnNewDocument(watchAudio);
  await page.reload();
  const problems = watchProblems(page);
  await page.evaluate(() => {
    for (const audio of window.audios) if (audio.loop) audio.playbackRate = 8;
  });
  const heard = (key, times) =>
    until(() => page.evaluate((k, n) => window.heard[k] >= n, key, times), `${key} × ${times}`);
  return { page, problems, heard };
}

// Audio elements seek with Range requests, which the content server does not answer.
test("the two-sided games' loops go round and their effects rewind in the launcher", async (t) => {
  const launcher = await startLauncher(t);
  const { page, problems, heard } = await openWatched(launcher, "presidencial");
  await page.evaluate(() => (window.Jogo.pausado = true));
  await heard("musica-corrida looped", 2);
  await heard("torcida looped", 2);

  // Four at once use up the three copies, so the first is rewound in mid-play.
  await page.evaluate('for (let i = 0; i < 4; i++) Vozes.efeito("tecla")');
  await heard("tecla ended", 3);
  await page.evaluate('Vozes.efeito("tecla")');
  await heard("tecla ended", 4);

  const playing = () =>
    page.evaluate(() => window.audios.filter((a) => a.loop && !a.paused).length);
  await page.keyboard.press("s");
  assert.equal(await playing(), 0);
  await page.keyboard.press("s");
  assert.equal(await playing(), 2);
  assert.deepEqual(problems, []);

  const urna = await openWatched(launcher, "urna");
  await urna.heard("musica-urna looped", 2);
  await urna.page.evaluate('for (let i = 0; i < 4; i++) Vozes.efeito("urna-confirma")');
  await urna.heard("urna-confirma ended", 3);
  assert.deepEqual(urna.problems, []);
});
