import assert from "node:assert/strict";
import { test } from "node:test";
import { giftPacket, packet } from "../../support/feed.js";
import { advance } from "../../support/page-clock.js";
import { openScripted, openSimulated } from "./two-sided.js";

const state = (page) =>
  page.evaluate(() => [window.Jogo.fase, window.urna.numero, ...window.urna.votos]);

test("the simulator's audience plays a round to its result and into the next", async (t) => {
  const { page, problems, playUntil, text } = await openSimulated(t, "urna", "rodada=15");
  await playUntil(() => window.Jogo.fase === "vitoria");
  const { vencedor, votos } = await page.evaluate(() => window.Jogo.resultado);
  assert.ok(votos[0] + votos[1] >= 3);
  assert.equal(await text(".eleito.aberto h2"), vencedor < 0 ? "EMPATE TÉCNICO" : "VENCEU!");
  await page.keyboard.press("f");
  await playUntil(() => window.Jogo.fase === "rodada");
  assert.equal(await text(".horizontal .etapa"), "RODADA 2");
  assert.deepEqual(problems, []);
});

test("a tie goes through three overtimes, and votes during the count wait for the next round", async (t) => {
  const { page, problems, send, text } = await openScripted(t, "urna", { query: "rodada=15" });
  await send(giftPacket("ana", "Rose", 1, 10), giftPacket("bia", "GG", 10));
  await advance(page, 15_200, 200);
  assert.equal(await text(".etapa, .lideranca b, .total"), "PRORROGAÇÃO | EMPATE | 20 pontos");

  await page.keyboard.press("Space");
  await advance(page, 90_000, 5000);
  await page.keyboard.press("Space");
  await advance(page, 59_000, 1000);
  assert.deepEqual(await state(page), ["rodada", 1, 10, 10]);
  await advance(page, 1500, 500);
  await send(giftPacket("ana", "Corgi", 299));
  await advance(page, 4200, 200);
  assert.deepEqual(await state(page), ["apuracao", 2, 299, 0]);
  assert.equal(
    await text(".concluido, .linha .porcento"),
    "100,00% da rodada concluída | 50% | 50%",
  );
  assert.equal(await text(".faixa"), "", "no banner behind the count");

  await advance(page, 2000, 200);
  assert.equal(await text(".eleito h2, .iguais b"), "EMPATE TÉCNICO | 10 × 10");
  await page.keyboard.press("n");
  assert.deepEqual(await state(page), ["rodada", 2, 299, 0]);
  await page.keyboard.press("r");
  assert.deepEqual(await state(page), ["rodada", 2, 0, 0]);
  assert.deepEqual(problems, []);
});

test("a real viewer called mock123 has a side of their own, and names stay text", async (t) => {
  const { page, problems, send, text } = await openScripted(t, "urna");
  const nickname = "<img src=x onerror=alert(1)>";
  const hostile = { id: "__proto__", nickname, avatar: "javascript:alert(1)" };
  await send(giftPacket("mock123", "Rose", 5), giftPacket("mock123", "White Rose", 7));
  await send(giftPacket(hostile, "<b>", 500), packet("like", null));
  assert.equal(await text(".ultimos .recado"), `${nickname}, comente 1 ou 2`);
  await send(packet("chat", hostile, { text: "2" }));
  await advance(page, 100);
  assert.deepEqual(await state(page), ["rodada", 1, 5, 508]);
  await page.keyboard.press("n");
  await page.keyboard.press("n");
  for (const place of [".b .top", ".bolha.grande", ".super-apoio", ".massa", ".destaque"]) {
    assert.ok((await text(`${place} .nick`)).startsWith(nickname), place);
  }
  assert.equal((await page.$$("img")).length, 1, "only the white rose");
  assert.deepEqual(problems, []);
});

test("under the simulator each test key feeds the side that it names", async (t) => {
  const { page } = await openScripted(t, "urna", { mode: "mock" });
  for (const [key, empty] of [
    ["1", 1],
    ["2", 0],
  ]) {
    await page.keyboard.press("r");
    for (let i = 0; i < 12; i++) await page.keyboard.press(key);
    const votes = await page.evaluate(() => window.urna.votos);
    assert.ok(votes[empty] === 0 && votes[1 - empty] >= 12, `key ${key} gave ${votes}`);
  }
});

test("the configurator's test of a gift that names no side waits for the sender's side", async (t) => {
  const { page, problems, send, text } = await openScripted(t, "urna");
  await page.$eval(".qp-cfg-botao", (gear) => gear.click());
  await page.$$eval(".qp-cfg-linha", (rows) =>
    rows
      .find((row) => row.textContent.includes("Galáxia"))
      .querySelector(".qp-cfg-testar")
      .click(),
  );
  assert.deepEqual(await state(page), ["rodada", 1, 0, 0]);
  const held = await text(".ultimos .recado");
  assert.match(held, /^teste\d, comente 1 ou 2$/);
  const [sender] = held.split(",");
  await send(packet("chat", sender, { text: "2" }));
  assert.deepEqual(await state(page), ["rodada", 1, 0, 1001]);
  assert.deepEqual(problems, []);
});

test("the panel saves its fields, and stays open when the storage refuses", async (t) => {
  const { page, text } = await openScripted(t, "urna");
  assert.equal(await text(".cartao .nome"), "|");
  await page.keyboard.press("p");
  await page.select("[name=locutor]", "feminina2");
  await page.evaluate(() => {
    const { elements } = document.querySelector(".painel");
    elements["rodada.segundos"].value = "3";
    elements.ultraSeguro.checked = false;
    const { setItem } = Storage.prototype;
    Storage.prototype.setItem = () => {
      throw new DOMException("full", "QuotaExceededError");
    };
    document.querySelector(".painel").requestSubmit();
    Storage.prototype.setItem = setItem;
  });
  assert.equal(
    await text(".painel:not([hidden]) .painel-status"),
    "Não deu pra salvar neste aparelho.",
  );

  await Promise.all([page.waitForNavigation(), page.keyboard.press("Enter")]);
  assert.equal(await text(".tempo, .cartao .nome"), "0:15 | Vermelho | Verde");
  assert.equal(await page.evaluate("Vozes.locutor"), "feminina2");
});
