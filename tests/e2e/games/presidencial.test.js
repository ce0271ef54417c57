import assert from "node:assert/strict";
import { test } from "node:test";
import { giftPacket, packet } from "../../support/feed.js";
import { advance } from "../../support/page-clock.js";
import { openScripted, openSimulated } from "./two-sided.js";

const running = () => window.Jogo.fase === "correndo";
const onThePodium = () => window.Jogo.fase === "podio";

test("the simulator's audience runs a race to the podium and into the next", async (t) => {
  const { page, problems, playUntil, text } = await openSimulated(t, "presidencial", "pista=100");
  await playUntil(() => !document.querySelector(".foto").hidden);
  const winner = (await text(".veredito")).match(/^(Vermelho|Verde) na frente!$/)[1];
  assert.ok(await page.evaluate(() => window.Jogo.corrida.doadores.some(({ size }) => size > 0)));
  await playUntil(onThePodium);
  assert.equal(await text(".podio h2"), `${winner} venceu!`);
  await page.keyboard.press("f");
  // Gifts held during the podium can carry a short race home at the start, so the next race
  // is caught at its countdown.
  await playUntil(() => window.Jogo.fase === "largada");
  assert.equal(await text(".horizontal .etapa"), "Corrida 2");
  await playUntil(() => window.Jogo.fase !== "largada");
  assert.deepEqual(problems, []);
});

test("support between races waits for the start, and names stay text", async (t) => {
  const { page, problems, playUntil, send, text } = await openScripted(t, "presidencial");
  const nickname = "<img src=x onerror=alert(1)>";
  const hostile = { id: "mock123", nickname, avatar: "javascript:alert(1)" };
  const lead = () =>
    page.evaluate(() => Math.round(window.Jogo.corrida.pos.reduce((a, b) => b - a)));
  await send(giftPacket(hostile, "Rose", 1, 5), giftPacket(hostile, "GG", 1, 20));
  assert.equal(await lead(), 0);
  await playUntil(running);
  assert.equal(await lead(), 15);

  await send(giftPacket(hostile, "<b>", 100));
  await advance(page, 100);
  assert.equal(await text(".faixa p"), `${nickname} derrubou Vermelho`);
  assert.equal(await text(".bolha.grande .nick, .bolha.grande b"), `${nickname} | CASCA!`);
  await send(...Array(3).fill(giftPacket(hostile, "GG", 1, 120)));
  await advance(page, 5000);
  await send(...Array(3).fill(giftPacket(hostile, "GG", 1, 120)), giftPacket(hostile, "GG", 1, 30));
  await advance(page, 100);
  assert.equal(await text(".faixa h2, .faixa p"), "Reta final | faltam 150 m");

  await send(giftPacket(hostile, "Galaxy", 1000));
  await playUntil(onThePodium);
  assert.equal(await text(".mvp small, .mvp .nick"), `Maior torcedor de Verde | ${nickname}`);
  assert.equal((await page.$$("img")).length, 1, "only the white rose");
  await send(giftPacket("ana", "Rose", 1, 9), packet("follow", "ana"));
  await page.keyboard.press("r");
  await playUntil(running);
  assert.equal(await lead(), -11);
  assert.equal(await text(".etapa, .vitorias b"), "0 | Corrida 1 | 0");
  assert.deepEqual(problems, []);
});

test("under the simulator each test key feeds the side that it names", async (t) => {
  const { page, playUntil } = await openScripted(t, "presidencial", { mode: "mock" });
  for (const side of [0, 1]) {
    await page.keyboard.press("n");
    for (let i = 0; i < 12; i++) await page.keyboard.press(String(side + 1));
    await playUntil(running);
    const helped = await page.evaluate(() =>
      window.Jogo.corrida.doadores.map(({ size }) => size > 0),
    );
    assert.deepEqual(helped, [side === 0, side === 1]);
  }
});

test("the panel keeps the tiers in order, and the legend follows them", async (t) => {
  const { page, text } = await openScripted(t, "presidencial");
  assert.equal(await text(".legenda b + span"), "🎵🫰 | 🧴🍩 | 🫶🕶️ | 🌌🦁");
  await page.keyboard.press("p");
  await page.$eval("[name='faixas.1.de']", (field) => (field.value = "1000"));
  await Promise.all([page.waitForNavigation(), page.keyboard.press("Enter")]);
  const tiers = await page.evaluate(() => window.Jogo.config.faixas.map(({ de }) => de));
  assert.deepEqual(tiers, [1, 1000, 1001, 1002]);
  assert.equal(await text(".legenda b + span"), "🎵🫰 | 🌌 | | 🦁🪐");
});
