import assert from "node:assert/strict";
import { test } from "node:test";
import { plain } from "../../support/scripts.js";
import { loadLauncherScripts } from "./scope.js";

const NOW = "2026-03-10T15:00:00Z";
const DAY_S = 86_400;
const seconds = (time) => Date.parse(time) / 1000;

/** The history of lives given oldest first. */
function historyOf(lives) {
  const { scripts } = loadLauncherScripts(["ponte/historico.js"], {
    Date: { now: () => Date.parse(NOW) },
  });
  for (const live of lives) scripts.Historico.guardar({ duracao_s: 600, moedas: 1, ...live });
  return (args) => plain(scripts.Historico.resumir(args));
}

test("a period's totals, with each live on its São Paulo day", () => {
  const summary = historyOf([
    { inicio: seconds("2026-03-01T12:00:00Z"), moedas: 5000 },
    { inicio: seconds("2026-03-09T02:30:00Z"), moedas: 100, duracao_s: 3900 },
    { inicio: seconds("2026-03-09T03:30:00Z"), moedas: 40 },
  ])({ dias: 7 });
  const { lives, horas, moedas, moedas_por_hora, serie } = summary;
  assert.deepEqual([lives, horas, moedas, moedas_por_hora, serie.length], [2, 1.3, 140, 112, 7]);
  assert.deepEqual(serie.slice(-3), [
    { dia: "2026-03-08", lives: 1, moedas: 100 },
    { dia: "2026-03-09", lives: 1, moedas: 40 },
    { dia: "2026-03-10", lives: 0, moedas: 0 },
  ]);
});

test("the chart of all time reaches the first live, within a week and a year", () => {
  const daysFor = (age) =>
    historyOf([{ inicio: seconds(NOW) - age * DAY_S }])({ dias: 0 }).serie.length;
  assert.deepEqual([0, 40.5, 900].map(daysFor), [7, 42, 366]);
  assert.equal(historyOf([])({ dias: 0 }).moedas_por_hora, 0);
});

test("the newest 200 lives are kept, ten to a page", () => {
  const lives = Array.from({ length: 201 }, (_, i) => ({
    inicio: seconds(NOW) - 999 + i,
    moedas: i,
  }));
  const { itens, total } = historyOf(lives)({ pagina: 20 }).lista;
  assert.deepEqual([total, itens.length, itens[0].moedas, itens.at(-1).moedas], [200, 10, 10, 1]);
});

test("a damaged store reads as no lives", () => {
  const { scripts, stored } = loadLauncherScripts(["ponte/historico.js"]);
  for (const text of ["{", "null", '{"length":3}']) {
    stored.set("vexlo.beta.lives", text);
    assert.equal(scripts.Historico.resumir().lives, 0);
  }
});
