/* global Conector, VexloBeta */
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readdirSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { startTikTok } from "../../stand-ins/tiktok/index.js";
import { comment, gift } from "../../stand-ins/tiktok/messages.js";
import { recordedLines } from "../../support/connector.js";
import { RESUMO_LIVE } from "../../support/paths.js";
import { told, until } from "../../support/wait.js";
import { startSignedIn } from "./pages.js";

const STREAMER = "ana.live";

/** A combo as TikTok sends it: one message for each step, and the last one final. */
function combo(name, giftName, coins, count) {
  const steps = Array.from({ length: count }, (_, i) => i + 1);
  return steps.map((step) => gift(name, { giftName, coins, count: step, ended: step === count }));
}

/** What the game window has received from the feed, and the first donor that each side shows. */
const gameState = () => ({
  ...Conector.live.diagnostico,
  primeiros: [...document.querySelectorAll(".top")].map(
    (lista) => lista.querySelector(".primeiro")?.textContent ?? "",
  ),
});

/** The recordings that the connector has made in a data folder. */
function recordings(dataFolder) {
  return readdirSync(dataFolder, { recursive: true })
    .filter((name) => name.endsWith(".jsonl"))
    .map((name) => path.join(dataFolder, name));
}

function report(file) {
  const { status, stdout, stderr } = spawnSync(RESUMO_LIVE, [file], { encoding: "utf8" });
  assert.equal(status, 0, stderr);
  return stdout;
}

test("a gift combo goes the whole road once, through a drop of the live", async (t) => {
  const tiktok = await startTikTok(t, { user: STREAMER });
  const { launcher, page, ui } = await startSignedIn(t, { env: tiktok.env });
  await ui.click("#botao-conectar");
  await ui.fill("#tiktok-form input", STREAMER);
  await ui.press("Conferir");
  await ui.press("Continuar");
  await ui.click("#botao-principal");
  await ui.press("Pronto");
  // The feed keeps nothing for a client that comes later. The window may still be settling on its
  // page, so it is looked up again until its feed is on.
  const game = await until(async () => {
    const found = await launcher.gamePage("batalha");
    return (await found.evaluate(() => Conector.ligado).catch(() => false)) && found;
  }, "the game's feed");
  await told(page.waitForFunction(() => VexloBeta.diagnostics.transport));
  await tiktok.entered();

  const dataFolder = path.join(launcher.home, "dados");
  const homeCounts = () => page.evaluate(() => VexloBeta.diagnostics.counts);
  /** Pushes messages and a comment after them, and waits until the comment is everywhere. */
  async function pushThrough(messages, comments) {
    for (const message of messages) tiktok.push.send([message]);
    tiktok.push.send([comment("marca", `fim ${comments}`)]);
    await until(
      async () => (await homeCounts()).chat === comments,
      "the comment on the home screen",
    );
    await until(() => game.evaluate((n) => Conector.live.diagnostico.comentarios === n, comments));
    await until(() => recordedLines(dataFolder).some((line) => line.includes(`fim ${comments}`)));
  }
  /** The scoreboard is redrawn once a second. */
  const gameShows = (donors) =>
    until(async () => {
      const state = await game.evaluate(gameState);
      return donors(state.primeiros) && state;
    }, "the donors on the game's scoreboard");
  const recordedGifts = () =>
    recordedLines(dataFolder)
      .map((line) => JSON.parse(line))
      .filter(({ type }) => type === "gift")
      .map(({ user, data }) => [user.nickname, data.name, data.count, data.total_coins]);

  await pushThrough(combo("bia", "Rose", 5, 10), 1);
  await ui.sees("#sinal-tiktok", "conectado");
  await ui.sees("#ultimo-presente", "BIA mandou Rose x10 +50");
  await ui.sees("#resumo-moedas", "50");
  assert.equal((await homeCounts()).gift, 1);
  const atFirst = await gameShows((donors) => donors[0].endsWith("BIA50 m"));
  assert.equal(atFirst.presentes, 1);
  assert.deepEqual(recordedGifts(), [["BIA", "Rose", 10, 50]]);
  const [recording] = recordings(dataFolder);
  assert.match(report(recording), /^Presentes: 1 envios \| 50 moedas /m);

  tiktok.push.drop();
  await tiktok.entered(2);
  await ui.press("Detalhes e registro");
  const dropAndReturn = new RegExp(
    `problema de rede[^]*tentativa 2/6[^]*ligado na live de @${STREAMER}`,
  );
  const log = () => page.$eval("#registro", (element) => element.textContent);
  await until(async () => dropAndReturn.test(await log()), "the drop and the return in the log");
  await ui.click("#gaveta .fechar");

  await pushThrough(combo("caio", "GG", 10, 3), 2);
  await ui.sees("#ultimo-presente", "CAIO mandou GG x3 +30");
  await ui.sees("#resumo-moedas", "80");
  await ui.sees("#sinal-tiktok", "conectado");
  assert.equal((await homeCounts()).gift, 2);
  const atLast = await gameShows((donors) => donors[1].endsWith("CAIO30 m"));
  assert.deepEqual([atLast.presentes, atLast.primeiros[0]], [2, atFirst.primeiros[0]]);
  assert.deepEqual(recordedGifts(), [
    ["BIA", "Rose", 10, 50],
    ["CAIO", "GG", 3, 30],
  ]);
  assert.deepEqual(recordings(dataFolder), [recording]);
  const summary = report(recording);
  assert.match(summary, /^Presentes: 2 envios \| 80 moedas /m);
  assert.match(summary, /^Maiores doadores: BIA 50 \| CAIO 30$/m);

  const connector = launcher.connectorPid();
  assert.ok(launcher.processes().includes(connector));
  assert.ok(launcher.processes().length > 2, "the web engine's helpers run beside the launcher");
  assert.equal(await launcher.close(), 0);
  await until(() => launcher.processes().length === 0, "every process to end");
});
