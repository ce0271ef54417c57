/* global batalha */
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import { serveFolder, startBrowser, watchProblems } from "../../support/browser.js";
import { DIST } from "../../support/paths.js";
import { until } from "../../support/wait.js";
import { controlsOf } from "./pages.js";

/** The preview as documented: the built pages, with the shipped games beside them. */
const PREVIEW = path.join(DIST, "../preview");

test("in an ordinary browser the page opens every screen with a preview account", async (t) => {
  const page = await (await startBrowser(t)).newPage();
  const problems = watchProblems(page);
  await page.setViewport({ width: 900, height: 650 });
  await page.goto(`${await serveFolder(t, PREVIEW)}index.html`);

  const ui = controlsOf(page);
  await ui.press("Testar sem live");
  await ui.sees("#aviso", "A conexão real está disponível no aplicativo instalado.");
  const screens = {
    central: "Ir para o Início",
    transmitir: "Vexlo - Batalha de Torres",
    desempenho: "Escolher um jogo",
    jogos: "Roblox · em breve",
    afiliados: "Abra o launcher",
    suporte: "Abra o launcher para acessar o suporte.",
    ajustes: "Música de fundo",
    conta: "preview@",
  };
  for (const [screen, text] of Object.entries(screens)) {
    await ui.open(screen);
    const section = await ui.sees(`#tela-${screen}`, text);
    assert.ok(await section.evaluate((s) => s.scrollWidth <= s.clientWidth), `${screen} fits`);
  }

  // Every effect and the loop go through the real Web Audio, which throws on a bad value.
  await page.evaluate("FAIXAS_MOEDAS.forEach((_, band) => Sintetizador.tocarEfeito(band, 0))");
  await page.evaluate("Sintetizador.ligarMusica(0), Sintetizador.pararMusica()");
  assert.deepEqual(problems, []);
});

test("in an ordinary browser the game opens with a demo audience, and counts as open", async (t) => {
  const page = await (await startBrowser(t)).newPage();
  const problems = watchProblems(page);
  await page.goto(`${await serveFolder(t, PREVIEW)}index.html`);
  const ui = controlsOf(page);
  await ui.sees("#sinal-jogo", "fechado");

  // Watched from the moment it exists; the page's own status catches a response seen earlier.
  const popup = new Promise((resolve) =>
    page.once("popup", (game) => resolve({ game, problems: watchProblems(game) })),
  );
  await ui.press("Abrir jogo");
  const { game, problems: gameProblems } = await popup;
  await game.waitForFunction(() => performance.getEntriesByType("navigation")[0]?.responseStatus);
  const opened = await game.evaluate(() => ({
    address: location.pathname + location.search,
    name: window.name,
    status: performance.getEntriesByType("navigation")[0].responseStatus,
  }));
  assert.deepEqual(opened, {
    address: "/jogos_web/batalha/index.html?demo=1&som=0&ws=18765",
    name: "batalha",
    status: 200,
  });

  const height = () => game.evaluate(() => batalha.alturas().reduce((a, b) => a + b));
  await game.waitForFunction(() => typeof batalha === "object");
  const first = await height();
  await until(async () => (await height()) > first + 10, "the demo audience builds the towers");
  await ui.sees('#sinal-jogo[data-estado="ok"]', "aberto");

  await game.close();
  await ui.sees("#sinal-jogo", "fechado");
  assert.deepEqual([...problems, ...gameProblems], []);
});
