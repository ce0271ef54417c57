import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { test } from "node:test";
import { watchProblems } from "../../support/browser.js";
import { MAIN_TITLE } from "../../support/launcher.js";
import { until } from "../../support/wait.js";
import { startSignedIn } from "./pages.js";

/** The game of the test session comes first: its window is the one that the home screen opened. */
const GAMES = ["batalha", "urna", "presidencial", "embaixadinha", "pebolim", "penaltis"];
/** On a scale of 0 to 255. A dark or empty stage stays below these. */
const LIT = { mean: 24, spread: 16 };
/** A pixel that moved by more than this between two frames has changed. */
const CHANGED_BY = 16;
const CHANGED_SHARE = 0.002;
/** Full scale is 1; an engine that plays nothing gives exact zeros. */
const AUDIBLE = 1e-3;

/**
 * In the page, ahead of its scripts: taps everything that reaches the speakers and keeps the
 * audio elements that are played, so that `window.sounding()` tells whether sound is coming out.
 */
function tapSound() {
  const taps = [];
  const elements = [];
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      const tap = this.context.createAnalyser();
      connect.call(this, tap);
      taps.push(tap);
    }
    return connect.call(this, target, ...rest);
  };
  const play = HTMLMediaElement.prototype.play;
  HTMLMediaElement.prototype.play = function () {
    elements.push(this);
    return play.call(this);
  };

  window.sounding = (audible) => {
    const samples = new Float32Array(2048);
    const loud = (tap) => {
      tap.getFloatTimeDomainData(samples);
      return samples.some((sample) => Math.abs(sample) > audible);
    };
    const heard = (element) =>
      !element.paused && !element.muted && element.volume > 0 && element.currentTime > 0.2;
    const running = taps.filter((tap) => tap.context.state === "running");
    return running.some(loud) || elements.filter((e) => !e.src.startsWith("data:")).some(heard);
  };
}

/** A screenshot of the page as grey levels, one byte a pixel. */
async function greyShot(page) {
  const png = await page.screenshot();
  const args = ["-v", "error", "-i", "-", "-f", "rawvideo", "-pix_fmt", "gray", "-"];
  const { stdout, status } = spawnSync("ffmpeg", args, { input: png, maxBuffer: 1 << 26 });
  assert.equal(status, 0, "the screenshot decodes");
  return stdout;
}

function lighting(pixels) {
  const mean = pixels.reduce((sum, level) => sum + level, 0) / pixels.length;
  const variance = pixels.reduce((sum, level) => sum + (level - mean) ** 2, 0) / pixels.length;
  return { mean, spread: Math.sqrt(variance) };
}

function changedShare(before, after) {
  let changed = 0;
  for (let i = 0; i < before.length; i++) changed += Math.abs(before[i] - after[i]) > CHANGED_BY;
  return changed / before.length;
}

/** Problems of the document that loads next; what the one before leaves unfinished is not its. */
function watchNextDocument(page) {
  const problems = watchProblems(page);
  const ours = new WeakSet();
  let loading = false;
  page.on("request", (request) => {
    loading ||= request.isNavigationRequest() && request.frame() === page.mainFrame();
    if (loading) ours.add(request);
  });
  page.on("requestfailed", (request) => {
    if (ours.has(request)) problems.push(`${request.failure()?.errorText} ${request.url()}`);
  });
  return problems;
}

/** Loads the game's window again with its sound tapped, and checks what it shows and plays. */
async function checkGame(launcher, id) {
  const page = await launcher.gamePage(id);
  await page.evaluateOnNewDocument(tapSound);
  const problems = watchNextDocument(page);
  await page.reload();

  const sounding = () => page.evaluate((audible) => window.sounding(audible), AUDIBLE);
  await until(sounding, `${id} to sound`);
  const first = await greyShot(page);
  const { mean, spread } = lighting(first);
  assert.ok(mean > LIT.mean && spread > LIT.spread, `${id} is lit: ${mean}, ${spread}`);
  await until(async () => changedShare(first, await greyShot(page)) > CHANGED_SHARE, `${id} moves`);
  assert.deepEqual(problems, []);
  return page;
}

// The launcher's engine is older than the browser that the games are written against.
test("each game draws, sounds and runs clean in the launcher's window", async (t) => {
  const { launcher, ui } = await startSignedIn(t);
  await ui.press("Testar sem live");
  await ui.sees("#selo", "TESTE");

  for (const id of GAMES) {
    await t.test(id, async () => {
      if (id !== GAMES[0]) await launcher.invoke("game_open", { id, demo: false });
      await checkGame(launcher, id);
      if (id === GAMES[0]) return;
      // Several stages drawn without a graphics card at once would starve the one under test.
      const { title } = (await launcher.display.windows()).find(
        (window) => window.title !== MAIN_TITLE && !window.title.endsWith("Batalha de Torres"),
      );
      await launcher.display.close(title);
      await until(async () => !(await launcher.invoke("connector_status")).games.includes(id));
    });
  }
  await ui.sees("#selo", "TESTE");
});
