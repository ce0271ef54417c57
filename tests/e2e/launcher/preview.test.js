import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import { serveFolder, startBrowser, watchProblems } from "../../support/browser.js";
import { DIST } from "../../support/paths.js";
import { controlsOf } from "./pages.js";

test("in an ordinary browser the page opens every screen with a preview account", async (t) => {
  const page = await (await startBrowser(t)).newPage();
  const problems = watchProblems(page);
  await page.setViewport({ width: 900, height: 650 });
  await page.goto(`${await serveFolder(t, path.join(DIST, "../store"))}index.html`);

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
