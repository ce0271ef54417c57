// The settings panel and the gift configurator that all games share, as the tower battle has them.
/* global Jogo, Painel, batalha */
import assert from "node:assert/strict";
import test from "node:test";
import { openGame } from "../../support/browser.js";
import { installPageClock } from "../../support/page-clock.js";

const REFUSED = "Não deu pra salvar neste aparelho.";

const open = (t) =>
  openGame(t, "batalha/index.html?demo=1&som=0", { beforeLoad: installPageClock });
const text = (page, selector) => page.$eval(selector, (element) => element.textContent);
const click = (page, selector) => page.$eval(selector, (element) => element.click());

const refuseStorage = (page) =>
  page.evaluate(() => {
    Storage.prototype.setItem = () => {
      throw new Error("full");
    };
  });

async function fill(page, fields) {
  for (const [name, value] of Object.entries(fields)) {
    await page.$eval(`[name="${name}"]`, (input, value) => (input.value = value), value);
  }
}

test("the panel saves what it reads within its limits, and goes back to the preset", async (t) => {
  const { page, problems } = await open(t);
  const name = '"><i id=injetado>';
  await page.keyboard.press("p");
  assert.equal(await page.evaluate(() => document.activeElement.value), "Vermelho");
  await fill(page, {
    "lados.0.nome": name,
    "lados.1.comandos": " 2, ,dois ",
    "rodada.segundos": "5",
    "ataque.maxPct": "150",
    "comentario.metros": "0,25",
    viradaMinima: "muito",
  });
  await Promise.all([page.waitForNavigation(), click(page, ".painel [type=submit]")]);
  const { lados, rodada, ataque, comentario, viradaMinima } = await page.evaluate(
    () => Jogo.config,
  );
  assert.deepEqual(
    [lados[1].comandos, rodada.segundos, ataque.maxPct, comentario.metros, viradaMinima],
    [["2", "dois"], 15, 90, 0.25, 0],
  );
  assert.deepEqual([await text(page, ".lado.a .nome"), await page.$("#injetado")], [name, null]);

  await Promise.all([page.waitForNavigation(), click(page, "button::-p-text(Voltar ao preset)")]);
  assert.equal(await text(page, ".lado.a .nome"), "Vermelho");
  assert.deepEqual(problems, []);
});

test("a refused save leaves the panel open and says so; only Escape works meanwhile", async (t) => {
  const { page } = await open(t);
  const state = () => page.evaluate(() => [Painel.aberto(), batalha.total() > 0]);
  await refuseStorage(page);
  for (const key of ["p", "1", "Enter"]) await page.keyboard.press(key);
  assert.equal(await text(page, ".painel-status"), REFUSED);
  assert.deepEqual(await state(), [true, false]);
  for (const key of ["Escape", "1"]) await page.keyboard.press(key);
  assert.deepEqual(await state(), [false, true]);
});

test("the configurator's choice is kept, and decides what a gift does", async (t) => {
  const { page, problems } = await open(t);
  const gearShows = () => page.$(".qp-cfg-botao.visivel").then(Boolean);
  const rose = ".qp-cfg-linha:first-child";
  await page.mouse.move(50, 50);
  assert.equal(await gearShows(), true);
  await page.evaluate(() => window.pageClock.step(4000));
  assert.equal(await gearShows(), false);

  await click(page, ".qp-cfg-botao");
  await page.select(`${rose} select`, "3");
  assert.equal(await text(page, ".qp-cfg-status"), "Salvo.");
  await page.reload();
  await click(page, ".qp-cfg-botao");
  assert.equal(await text(page, `${rose} :checked`), "Terremoto");
  assert.match(await text(page, ".qp-cfg-lista"), /Rosa1 moedaTestar.*Leão29\.999 moedas/);

  await page.keyboard.press("1");
  await page.evaluate(() => Jogo.enviarTeste({ nome: "GG", moedas: 100 }));
  await click(page, `${rose} .qp-cfg-testar`);
  assert.deepEqual(await page.evaluate(() => batalha.alturas()), [1, 99.2]);

  await refuseStorage(page);
  await page.select(`${rose} select`, "");
  assert.equal(await text(page, ".qp-cfg-status"), REFUSED);
  await click(page, ".qp-cfg-avancado");
  const opened = await page.evaluate(() => [Jogo.configurador.aberto(), Painel.aberto()]);
  assert.deepEqual(opened, [false, true]);
  assert.deepEqual(problems, []);
});
