import assert from "node:assert/strict";
import { test } from "node:test";
import { openPage } from "./fake-audio.js";

const ENGINE = ["motor", "narrador", "sinais", "gravado", "falas"].map((f) => `comum/som/${f}`);

async function start(page, som, config) {
  await som.aplicar(config);
  const said = () => page.files().flatMap((file) => /voz\/(.*)\.mp3/.exec(file)?.[1] ?? []);
  const moments = () => said().map((id) => id.split("-")[0]);
  return { page, som, said, moments };
}

function clubGame(game, { config = {}, ...options } = {}) {
  const page = openPage([...ENGINE, `${game}/falas`, `${game}/som`], options);
  return start(page, page.scope.Som, config);
}

/** An engine on one of the shared profiles, with the given lines. */
function profile(name, rows = []) {
  const id = name.toUpperCase();
  const falas = rows.map((row) => (row.id ? row : { id: row, momento: row }));
  const page = openPage([...ENGINE, `comum/som/perfis-gravados/${name}`], {
    globals: { [`${id}_FALAS`]: falas },
    random: () => 0.9,
  });
  return start(page, new page.scope.SomGravado(page.scope[`SOM_${id}`]), {});
}

// Every line lasts 2 s and is followed by a breath of 1.2 s.
for (const [name, first, seconds, second, expected] of [
  ["an ordinary line is dropped during another", "caiu", 1, "truque", ["caiu"]],
  ["an ordinary line is dropped during the breath", "caiu", 3.1, "truque", ["caiu"]],
  ["the narrator is free after the breath", "caiu", 3.3, "truque", ["caiu", "truque"]],
  ["a strong line is dropped during another", "show", 1, "fogo", ["show"]],
  ["an announcement skips most of the breath", "show", 2.4, "marco", ["show", "marco"]],
]) {
  test(name, async () => {
    const { page, som, moments } = await clubGame("embaixadinha");
    som.falar(first);
    page.wait(seconds);
    som.falar(second);
    assert.deepEqual(moments(), expected);
    page.wait(10);
    assert.deepEqual(moments(), expected);
  });
}

test("a strong line cuts an ordinary one, and the music ducks until it ends", async () => {
  const { page, som, moments } = await clubGame("embaixadinha", { config: { musica: 40 } });
  som.falar("caiu");
  const ordinary = page.started.at(-1);
  page.wait(1);
  som.falar("fogo");
  assert.deepEqual(moments(), ["caiu", "fogo"]);
  assert.ok(ordinary.stopped);
  assert.deepEqual(som._trilha.gain.targets.slice(-2).flat(), [0.09, 1, 0.3, 3]);
});

test("one announcement waits for the end of the line", async () => {
  const { page, som, moments } = await clubGame("embaixadinha");
  for (const moment of ["show", "recorde", "marco"]) som.falar(moment);
  page.wait(2.25);
  assert.deepEqual(moments(), ["show"]);
  page.wait(0.1);
  assert.deepEqual(moments(), ["show", "recorde"]);
  page.wait(10);
  assert.deepEqual(moments(), ["show", "recorde"]);
});

test("an announcement that finds the narrator busy again at its retry is dropped", async () => {
  const { page, som, moments } = await clubGame("embaixadinha");
  som.falar("caiu");
  page.wait(0.5);
  som.falar("marco");
  page.wait(0.5);
  // Cuts the ordinary line, and is still on when the retry comes.
  som.falar("fogo");
  page.wait(10);
  assert.deepEqual(moments(), ["caiu", "fogo"]);
});

test("the line follows the milestone, then the club", async () => {
  for (const [draw, club, n, expected] of [
    [0.1, "vasco", 100, "marco-100"],
    [0.69, "vasco", 1500, "marco-vasco"],
    [0.7, "vasco", 1500, "marco-3"],
    [0.99, null, 1500, "marco-3"],
  ]) {
    const { som, said } = await clubGame("embaixadinha", { random: () => draw });
    som.falar("marco", club, n);
    assert.deepEqual(said(), [expected]);
  }
});

test("a line never comes twice in a row, and a missing file is passed over", async () => {
  const missing = ["audio/voz/gol-1.mp3", "audio/voz/cavadinha-1.mp3", "audio/apito.mp3"];
  const { page, som, said } = await clubGame("penaltis", { random: () => 0, missing });
  for (const moment of ["cavadinha", "gol", "gol", "gol"]) {
    som.falar(moment);
    page.wait(4);
  }
  assert.deepEqual(said(), ["gol-2", "gol-3", "gol-2"]);
  assert.equal(som.tocar("apito"), null);
});

test("the narrator can be turned off alone", async () => {
  const { page, som } = await clubGame("pebolim", { config: { narrador: false } });
  som.falar("gol");
  som.tocar("gol");
  assert.deepEqual(page.files(), ["audio/trilha.mp3", "audio/torcida.mp3", "audio/gol.mp3"]);
});

test("locked audio shows the notice, queues nothing, and starts the loops once", async () => {
  const { page, som } = await clubGame("penaltis", { locked: true });
  som.falar("gol");
  som.tocar("apito");
  som.subida(4);
  page.wait(1.5);
  const [notice] = page.appended;
  assert.equal(notice.textContent, "Clique na tela para ativar o som");
  assert.equal(page.started.length, 0);
  await page.click();
  await page.click();
  assert.ok(notice.hidden);
  assert.deepEqual(page.files(), ["audio/batucada.mp3", "audio/torcida.mp3"]);
});

test("the loops and the narrator come back with a recreated context", async () => {
  const { page, som, moments } = await clubGame("pebolim");
  page.wait(600);
  som.falar("chuva");
  page.hideAndShow();
  await page.click();
  som.falar("gelo");
  assert.deepEqual(moments(), ["chuva", "gelo"]);
  assert.equal(page.files().filter((file) => file.includes("trilha")).length, 2);
});

test("a page without Web Audio is silent and does not fail", async () => {
  const { page, som } = await clubGame("pebolim", { globals: { AudioContext: undefined } });
  for (const method of ["falar", "curto", "onda", "bip", "subida", "estrondo", "alternar"]) {
    som[method]();
  }
  page.hideAndShow();
  await page.click();
  page.wait(2);
  assert.deepEqual([page.started, page.appended], [[], []]);
});

test("aquario queues three announcements, each once", async () => {
  const asked = ["tartaruga", "baleia", "baleia", "tubarao", "nivel", "noturno"];
  const { page, som, said } = await profile("aquario", [...new Set(asked)]);
  for (const moment of asked) som.falar(moment);
  page.wait(20);
  assert.deepEqual(said(), ["tartaruga", "baleia", "tubarao", "nivel"]);
});

test("in davigolias a strong line cuts another", async () => {
  const { som, said } = await profile("davigolias", ["inicio", "dez"]);
  som.falar("inicio");
  som.falar("dez");
  assert.deepEqual(said(), ["inicio", "dez"]);
});

test("in torcida the winner is always named", async () => {
  const named = { id: "vasco", momento: "venceu", time: "vasco" };
  const { som, said } = await profile("torcida", ["venceu", named]);
  som.falar("venceu", "vasco");
  assert.deepEqual(said(), ["vasco"]);
});

test("the crowd swells to the level asked, or to the game's own, and settles back", async () => {
  for (const [name, expected] of [
    ["empurra", [0.5, 0, 0.24, 1.4]],
    ["davigolias", [0.5, 0, 0.22, 1.4]],
    ["caiounaocai", [0.8, 0, 0.35, 1.2]],
  ]) {
    const { som } = await profile(name);
    som.onda(0.5);
    assert.deepEqual(som._torcida.gain.targets.flat(), expected, name);
  }
});

test("a repeated sound keeps its gap and its number of copies", async () => {
  const { page, som } = await profile("pinball");
  const flippers = () => som.registro.filter(({ nome }) => nome === "flipper").length;
  const counts = [0, 0.04, 0.01, 0.1].map((seconds) => {
    page.wait(seconds);
    som.curto("flipper");
    return flippers();
  });
  assert.deepEqual(counts, [1, 1, 2, 2]);
  page.started.at(-1).onended();
  som.curto("flipper");
  assert.equal(flippers(), 3);
});

test("the drums rest while paused and do not catch up on missed frames", async () => {
  const { page, som } = await profile("empurra");
  page.started.length = 0;
  som.quadro(true);
  assert.equal(page.started.length, 0);
  page.wait(60);
  som.quadro(false);
  assert.deepEqual([...new Set(page.started.map(({ time }) => time))], [60]);
});
