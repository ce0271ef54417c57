import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { promisify } from "node:util";
import { ACCOUNT } from "../../stand-ins/maker/server.js";
import { MAIN_TITLE, startLauncher } from "../../support/launcher.js";
import { until } from "../../support/wait.js";
import { startSignedIn } from "./pages.js";

const GAME = { id: "batalha", demo: false };
const GAME_TITLE = "Vexlo - Batalha de Torres";
const FIRST_GIFT = ".qp-cfg:not([hidden]) select";

/** Configures at once, while the game's page is still loading. */
async function openAtSettings(launcher, advanced = false) {
  await launcher.invoke("game_open", GAME);
  await launcher.invoke("game_config", { id: GAME.id, advanced });
}

function healthReportsEvents() {
  return new Promise((resolve) => {
    window.health = new BroadcastChannel("vexlo.game-health");
    window.health.onmessage = ({ data }) => data.recebidos > 0 && resolve(data.modo);
  });
}

/** Whether the window is on the screen; one that is minimised or has gone is not. */
async function shown(display, id) {
  const env = { ...process.env, DISPLAY: display.name };
  const ask = promisify(execFile)("xwininfo", ["-id", id], { env });
  return ask.then(({ stdout }) => stdout.includes("Map State: IsViewable")).catch(() => false);
}

function filesHolding(folder, text) {
  return readdirSync(folder, { recursive: true })
    .map((name) => path.join(folder, name))
    .filter((file) => statSync(file).isFile() && readFileSync(file).includes(text));
}

test("a game is played and configured, and its setting survives a restart", async (t) => {
  const { maker, launcher, page } = await startSignedIn(t);
  assert.equal((await launcher.invoke("account_state")).logado, true);
  await launcher.invoke("connector_start", { user: "", mock: true, game: GAME.id });
  await openAtSettings(launcher);
  const game = await launcher.gamePage(GAME.id);
  assert.equal(await game.evaluate(healthReportsEvents), "mock");
  await game.waitForSelector(FIRST_GIFT);
  await game.select(FIRST_GIFT, "2");
  await page.evaluate(() => addEventListener("pagehide", () => (localStorage.unloaded = "yes")));

  assert.ok(launcher.processes().includes(launcher.connectorPid()));
  assert.equal(await launcher.close(), 0);
  await until(() => launcher.processes().length === 0, "every process to end");

  const { headers } = maker.requests.find((call) => call.path.endsWith("/account"));
  for (const secret of [ACCOUNT.password, headers.authorization.split(" ")[1]]) {
    assert.deepEqual(filesHolding(launcher.home, secret), []);
    assert.ok(!(launcher.program.stdout + launcher.program.stderr).includes(secret));
  }

  const next = await startLauncher(t, { maker, home: launcher.home });
  assert.equal(await next.page.evaluate(() => localStorage.unloaded), "yes");
  assert.deepEqual(await next.invoke("account_state"), { logado: false });
  await openAtSettings(next);
  const gift = await (await next.gamePage(GAME.id)).waitForSelector(FIRST_GIFT);
  assert.equal(await gift.evaluate((choice) => choice.value), "2");
});

test("the shell keeps each window in its role", async (t) => {
  const launcher = await startLauncher(t);
  const { page, display } = launcher;
  await launcher.invoke("game_open", GAME);
  const game = await launcher.gamePage(GAME.id);

  await t.test("a game has no way to the commands, and no say in its title", async () => {
    const reach = () => {
      document.title = "outro";
      return [typeof VexloShell, typeof qt];
    };
    assert.deepEqual(await game.evaluate(reach), ["undefined", "undefined"]);
    const windows = await display.windows();
    assert.deepEqual(
      windows.map(({ title, width, height }) => [title, width, height]),
      [
        [MAIN_TITLE, 1280, 850],
        [GAME_TITLE, 540, 960],
      ],
    );
  });

  await t.test("a minimised game animates, and sounds without a click", async () => {
    await display.minimise(GAME_TITLE);
    const state = await game.evaluate(async () => {
      for (let frame = 0; frame < 5; frame++) await new Promise(requestAnimationFrame);
      return document.visibilityState;
    });
    assert.equal(state, "visible");
    // The driver's own calls count as clicks; a page that has just loaded has had none.
    await game.evaluateOnNewDocument(() => {
      const sound = new Audio("data:audio/wav;base64,");
      sound.play().catch((refusal) => (window.playRefusal = refusal.name));
    });
    await game.goto(game.url());
    await game.waitForFunction(() => window.playRefusal);
    assert.equal(await game.evaluate(() => window.playRefusal), "NotSupportedError");
  });

  await t.test("the main page cannot be reloaded or led away", async () => {
    await page.evaluate(() => (window.samePage = true));
    const engine = await page.createCDPSession();
    await engine.send("Page.enable");
    for (const attempt of ["location.reload()", `location.assign("${game.url()}")`]) {
      const over = new Promise((resolve) => engine.once("Page.frameStoppedLoading", resolve));
      await page.evaluate(attempt);
      await over;
    }
    const refusal = () => window.navigation.navigate("about:blank").committed.catch((e) => e.name);
    assert.equal(await page.evaluate(refusal), "AbortError");
    assert.equal(await page.evaluate(() => window.samePage), true);
  });

  await t.test("reopening a game replaces its window, even one that hangs", async () => {
    const { id: closing } = await display.windowTitled(GAME_TITLE);
    assert.equal(await shown(display, closing), false, "the game is still minimised from above");
    await game.evaluate(() => setTimeout(Function("for (;;);")));
    await launcher.invoke("game_open", GAME);
    await openAtSettings(launcher, true);
    // What the configuring asks of the window, the focus included, is for the one that replaces it.
    let restored = false;
    await until(async () => {
      restored ||= await shown(display, closing);
      return game.isClosed();
    }, "the old window to close");
    assert.equal(restored, false, "the closing window was brought back");
    const reopened = await launcher.gamePage(GAME.id);
    await reopened.waitForSelector(".painel:not([hidden])");
    await reopened.waitForFunction(() => document.hasFocus());
    assert.deepEqual((await launcher.invoke("connector_status")).games, [GAME.id]);
  });

  await t.test("closing a game leaves the launcher open", async () => {
    await display.close(GAME_TITLE);
    await until(async () => (await launcher.invoke("connector_status")).games.length === 0);
    await assert.rejects(launcher.invoke("game_open", { id: "\uD83D", demo: false }), {
      message: "Jogo não disponível nesta versão.",
    });
  });

  await t.test(
    "a launcher that is killed leaves no connector holding the feed's port",
    async () => {
      await launcher.invoke("connector_start", { user: "", mock: true, game: GAME.id });
      const connector = launcher.connectorPid();
      assert.ok(connector);
      launcher.kill();
      await until(() => !launcher.processes().includes(connector), "the connector to end");
    },
  );
});
