/* global Jogo */
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { test } from "node:test";
import { watchProblems } from "../../support/browser.js";
import { until } from "../../support/wait.js";
import { startSignedIn } from "./pages.js";

/** Each game's window title. The game of the test session comes first: the home screen opened it. */
const TITLES = new Map([
  ["batalha", "Batalha de Torres"],
  ["urna", "Disputa da Live"],
  ["presidencial", "Corrida da Live"],
  ["embaixadinha", "Direvuzerizo Zuvereri 25"],
  ["pebolim", "Rebolim Gigante"],
  ["penaltis", "Penaltis da Live"],
]);
const [SESSION_GAME] = TITLES.keys();
/** The simulated audience names no club, so these games wait for a match until asked for one. */
const CLUB_GAMES = new Set(["embaixadinha", "pebolim", "penaltis"]);
/** On a scale of 0 to 255. A dark or empty stage stays below these. */
const LIT = { mean: 24, spread: 16 };
/** A pixel that moved by more than this between two frames has changed. */
const CHANGED_BY = 16;
const CHANGED_SHARE = 0.002;
/** Full scale is 1; an engine that plays nothing gives exact zeros. */
const AUDIBLE = 1e-3;
/** The warm-up and the opening take 16 s of game time, which a starved page draws slowly. */
const MATCH_TIMEOUT_MS = 120_000;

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
  let committed = false;
  page.on("framenavigated", (frame) => (committed ||= frame === page.mainFrame()));
  page.on("request", (request) => committed && ours.add(request));
  page.on("requestfailed", (request) => {
    if (ours.has(request)) problems.push(`${request.failure()?.errorText} ${request.url()}`);
  });
  return problems;
}

/** Plays a match as the streamer can in a test session: the test keys for comments and a gift. */
async function playMatch(page, problems) {
  // The game listens for its keys once it is built.
  await page.waitForFunction(() => window.Jogo);
  await page.keyboard.press("t");
  const playing = () =>
    Jogo.partida.jogo && !["aquecimento", "abertura"].includes(Jogo.partida.fase);
  await until(
    async () => {
      assert.deepEqual(problems, []);
      return page.evaluate(playing);
    },
    "a match",
    MATCH_TIMEOUT_MS,
  );
  await page.keyboard.press("1");
}

/** Loads the game's window again with its sound tapped, and checks what it shows and plays. */
async function checkGame(launcher, id) {
  const page = await launcher.gamePage(id);
  await page.evaluateOnNewDocument(tapSound);
  const problems = watchNextDocument(page);
  await page.reload();
  if (CLUB_GAMES.has(id)) await playMatch(page, problems);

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

  for (const [id, title] of TITLES) {
    await t.test(id, async () => {
      if (id === SESSION_GAME) return checkGame(launcher, id);
      await launcher.invoke("game_open", { id, demo: false });
      try {
        await checkGame(launcher, id);
      } finally {
        // Several stages drawn without a graphics card at once would starve the one under test.
        await launcher.display.close(`Vexlo - ${title}`);
        await until(async () => !(await launcher.invoke("connector_status")).games.includes(id));
      }
    });
  }
  await ui.sees("#selo", "TESTE");
});
