/* global Conector, Jogo, Som, Torres, batalha */
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import test from "node:test";
import { openGame } from "../../support/browser.js";
import { startConnector } from "../../support/connector.js";
import { giftPacket, packet, startFeed } from "../../support/feed.js";
import { advance, installPageClock } from "../../support/page-clock.js";
import { until } from "../../support/wait.js";

const SMALL = { width: 270, height: 480 };
const shownText = (page, selector) =>
  page.$eval(selector, (element) => (element.offsetParent ? element.textContent : null));
const heights = (page) => page.evaluate(() => batalha.alturas());

/** The game with its time stopped, on a feed of the test's own, with these settings saved. */
async function openOnFeed(t, query = "", saved = {}) {
  const feed = await startFeed(t);
  const address = `batalha/index.html?ws=${feed.port}&som=0${query}`;
  const beforeLoad = `(${installPageClock})();
    localStorage.setItem("vexlo.beta.batalha.vermelho-verde", ${JSON.stringify(JSON.stringify(saved))});`;
  const { page, problems } = await openGame(t, address, { ...SMALL, beforeLoad });
  await until(() => page.evaluate(() => Conector.ligado));
  return {
    page,
    problems,
    feed,
    pass: (ms) => advance(page, ms, 100),
    /** Sends packets, then a state packet that tells when they have all arrived. */
    async send(...packets) {
      const estado = randomUUID();
      feed.send(...packets, packet("conector_estado", null, { estado }));
      await until(() => page.evaluate((estado) => Conector.live.conector === estado, estado));
    },
  };
}

test("a round is played from the simulator to the victory screen", async (t) => {
  const { port } = await startConnector(t, ["--mock", "--interval", "0.05"]);
  const { page, problems } = await openGame(t, `batalha/index.html?ws=${port}&rodada=12`, SMALL);
  await page.waitForSelector(".vitoria .rodadas", { visible: true });
  assert.match(await shownText(page, ".vitoria"), /Rodada 1(Vermelho|Verde)fez a torre mais alta/);
  assert.deepEqual(await page.evaluate(() => [Boolean(batalha.ladoSimulado), Som.rodando()]), [
    true,
    true,
  ]);
  assert.deepEqual(problems, []);
});

test("every preset plays with the game's own audience, in both formats", async (t) => {
  const { page, problems, base } = await openGame(t, "batalha/index.html?demo=1", {
    ...SMALL,
    beforeLoad: installPageClock,
  });
  const presets = await page.evaluate(() => Object.keys(window.BATALHA_PRESETS));
  assert.equal(presets.length, 5);
  for (const preset of presets) {
    await page.goto(`${base}batalha/index.html?demo=1&formato=horizontal&preset=${preset}`);
    await advance(page, 40_000, 500);
    await page.keyboard.press("f");
    await page.keyboard.press("n");
    await advance(page, 2000, 500);
    assert.ok(await page.$(".vertical .vitoria .retratos > *"), preset);
    await until(() => page.evaluate(() => [...document.images].every(({ complete }) => complete)));
  }
  assert.deepEqual(problems, []);
});

test("the clock restarts an empty round, pauses, and gives a tie its overtimes", async (t) => {
  const { page, problems, pass, send } = await openOnFeed(t, "&rodada=15");
  await pass(16_000);
  assert.equal(await shownText(page, ".relogio"), "Rodada 10:14");
  await page.keyboard.press("Space");
  await send(giftPacket("ana", "Rose", 5), giftPacket("bia", "GG", 5));
  await pass(3000);
  assert.equal(await shownText(page, ".falta"), "Empate! A próxima peça desempata");
  await page.keyboard.press("Space");
  await pass(12_000);
  assert.equal(await shownText(page, ".contagem"), "2");
  await advance(page, 2000 + 59_000, 1000);
  assert.equal(await shownText(page, ".relogio"), "Prorrogação0:01");
  await pass(3000);
  assert.match(await shownText(page, ".vitoria"), /Empateas torres ficaram iguais5 m a 5 m.*0 x 0/);
  await advance(page, 14_000, 1000);
  assert.equal(await shownText(page, ".vitoria"), null);
  assert.match(await shownText(page, ".relogio"), /^Rodada 2/);
  assert.deepEqual(problems, []);
});

test("while a round closes its keys are ignored and gifts fall into the next towers", async (t) => {
  const { page, pass, send } = await openOnFeed(t);
  const state = () => page.evaluate(() => [Jogo.fase, batalha.numero, Torres.alturas()]);
  await send(giftPacket("ana", "Rose", 600), giftPacket("bia", "GG", 100));
  await page.keyboard.press("n");
  await send(giftPacket("ana", "Rose", 50), giftPacket("bia", "GG", 20));
  for (const key of ["r", "n"]) await page.keyboard.press(key);
  await pass(4000);
  assert.match(
    await shownText(page, ".vitoria"),
    /540 m a 100 m.*MVP da rodadaana600 m pro Vermelho/,
  );
  assert.deepEqual(await state(), ["vitoria", 2, [46, 20]]);

  await send(giftPacket("bia", "GG", 1, 30));
  await page.keyboard.press("r");
  await pass(3000);
  assert.deepEqual(await state(), ["rodada", 2, [0, 0]]);
  assert.equal(await shownText(page, ".relogio"), "Rodada 22:57");
});

test("a lead change is announced before its attack, in place of the gift's banner", async (t) => {
  const { page, pass, send } = await openOnFeed(t);
  const banners = () => page.$$eval("[class^=faixa-]", (all) => all.map((one) => one.textContent));
  await send(giftPacket("ana", "Rose", 1, 100));
  await pass(200);
  assert.deepEqual(await banners(), ["Aanamandou 100× Rosa pra torre do Vermelho+100 m"]);
  await send(giftPacket("bia", "GG", 200));
  for (const expected of [
    ["Virada!A torre do Verde passou"],
    ["⚡Raio!bia DERRUBOU 18 m do Vermelho!"],
    [],
  ]) {
    await pass(1500);
    assert.deepEqual(await banners(), expected);
  }
});

test("banners wait four at most, alerts are rationed, and a manual round waits for N", async (t) => {
  const { page, problems, pass, send } = await openOnFeed(t, "", { rodada: { automatica: false } });
  const nicks = (selector) =>
    page.$$eval(`${selector} .nick`, (all) => all.map((one) => one.textContent));
  await send(...[1, 2, 3, 4, 5, 6].map((i) => giftPacket(`fã${i}`, "Rose", 99)));
  const shown = [];
  for (let banner = 0; banner < 5; banner++) {
    await pass(100);
    shown.push(...(await nicks(".faixa-presente")));
    await pass(2800);
  }
  assert.deepEqual(shown, ["fã1", "fã4", "fã5", "fã6"]);

  await send(packet("chat", "bia", { text: "Rosa Branca!" }));
  await pass(1000);
  await send(packet("chat", "caio", { text: "gg" }));
  await pass(1000);
  assert.deepEqual(await nicks(".alerta"), ["bia"]);
  assert.match(await shownText(page, ".alerta"), /^bia entrou no time Verde$/);

  await page.keyboard.press("r");
  await send(giftPacket("ana", "Rose", 2), giftPacket("bia", "White Rose", 1));
  await pass(2500);
  assert.equal(await shownText(page, ".falta"), "Falta 1 m pro Verde virar");
  await send(giftPacket("ana", "Rose", 1));
  await pass(2000);
  assert.equal(await shownText(page, ".falta"), "Faltam 2 m pro Verde virar");

  await page.keyboard.press("n");
  await pass(60_000);
  assert.match(
    await shownText(page, ".vitoria .proxima"),
    /^Aperte N pra começar a próxima rodada\. O que entrar agora já conta pra ela\.$/,
  );
  await page.keyboard.press("n");
  await pass(1000);
  assert.deepEqual(
    [await shownText(page, ".vitoria"), await page.evaluate(() => Jogo.fase)],
    [null, "rodada"],
  );
  assert.deepEqual(problems, []);
});

test("under the simulator the test keys feed the side they name", async (t) => {
  const { page, send } = await openOnFeed(t);
  await send(packet("bridge_status", null, { mode: "mock" }), giftPacket("mock1", "Rose", 1));
  assert.deepEqual(await heights(page), [0, 1]);
  for (const side of [0, 1]) {
    await page.keyboard.press("r");
    for (let i = 0; i < 12; i++) await page.keyboard.press(String(side + 1));
    assert.deepEqual((await heights(page)).map(Boolean), [side === 0, side === 1]);
  }
});

test("whatever viewers send is shown as text, inside the stage", async (t) => {
  const { page, problems, pass, send } = await openOnFeed(t);
  const markup = "<img src=x id=injetado>";
  const names = [markup, "__proto__", "constructor", "\u202eשלום", "👨‍👩‍👧‍👦".repeat(40)];
  await send(
    "{",
    { type: "gift", user: null, data: null },
    ...names.flatMap((name, i) => [
      giftPacket({ id: name, nickname: name, avatar: "x" }, markup, 900 - i),
      packet("chat", name, { text: "1" }),
    ]),
  );
  await pass(1500);
  assert.match(await shownText(page, ".top.a"), /<img src=x id=injetado>900 m.*__proto__899 m/);
  const outside = () =>
    page.$$eval(
      ".nick",
      (all) => all.filter((one) => one.getBoundingClientRect().right > innerWidth).length,
    );
  assert.equal(await outside(), 0);
  await page.keyboard.press("n");
  await pass(3000);
  assert.equal(await outside(), 0);
  assert.equal(await page.$("#injetado, .avatar img"), null);
  assert.deepEqual(problems, []);
});

test("when the connector restarts the page says so, reconnects and counts a gift once", async (t) => {
  const { page, feed, pass } = await openOnFeed(t);
  await feed.close();
  await until(() => shownText(page, ".sem-sinal"));
  const restarted = await startFeed(t, feed.port);
  await pass(1500);
  await until(async () => (await shownText(page, ".sem-sinal")) === null);
  await pass(6000);
  restarted.send(giftPacket("ana", "Rose", 7));
  await until(async () => (await heights(page))[0] > 0);
  assert.deepEqual([await heights(page), restarted.clients.size], [[7, 0], 1]);
});
