import assert from "node:assert/strict";
import { test } from "node:test";
import { openPage } from "./fake-audio.js";

function game(name, config = {}, options = {}) {
  const files = ["motor", "trilha", "sintetizado", `perfis-sintetizados/${name}`];
  const page = openPage(
    files.map((file) => `comum/som/${file}`),
    options,
  );
  const som = new page.scope.SomSintetizado(page.scope[`SOM_${name.toUpperCase()}`]);
  som.aplicar({ musica: 0, ...config });
  /** The number of voices that an action starts. */
  const voices = (action) => {
    const before = page.started.length;
    action();
    return page.started.length - before;
  };
  return { page, som, voices };
}

test("effects are admitted by priority until they end", () => {
  for (const [name, expected] of [
    ["flappy", [5, 3, 20]],
    ["bolinha", [6, 3, 20]],
  ]) {
    const { page, som } = game(name);
    const admitted = (prioridade) =>
      Array.from({ length: 20 }).filter(() => som.comecar("x", 1, { prioridade })).length;
    assert.deepEqual([0, 1, 2].map(admitted), expected);
    page.wait(1);
    assert.equal(admitted(0), expected[0]);
  }
});

test("a burst of small gifts sounds once, and only a long effect ducks the track", () => {
  const { som, voices } = game("flappy");
  const burst = () => Array.from({ length: 50 }, () => som.presente(0));
  assert.equal(voices(burst), 1);
  assert.deepEqual(som._abafa.gain.targets, []);
  som.presente(3);
  assert.deepEqual(som._abafa.gain.targets.flat(), [0.35, 0, 1, 1.3]);
});

test("nothing sounds when off, at volume 0 or while locked", async () => {
  for (const config of [{ som: false }, { volume: 0 }]) {
    const { page, som } = game("pipa", { ...config, musica: 50 });
    som.vitoria();
    page.wait(2);
    assert.equal(page.started.length, 0);
  }
  const { page, som, voices } = game("pipa", {}, { locked: true });
  som.vitoria();
  await page.click();
  page.wait(2);
  assert.equal(page.started.length, 0);
  assert.ok(voices(() => som.vitoria()) > 0);
});

test("the track keeps exact time through its four chords, and stops with the sound", () => {
  const { page, som, voices } = game("flappy", { musica: 25 });
  page.wait(10);
  const arpeggio = page.started.filter(({ type }) => type === "square");
  const gaps = arpeggio.slice(1).map(({ time }, i) => (time - arpeggio[i].time).toFixed(6));
  assert.deepEqual([...new Set(gaps)], ["0.500000"]);
  const roots = arpeggio.filter((_, i) => i % 4 === 0).map((n) => Math.round(n.frequency.value));
  assert.deepEqual(roots.slice(0, 5), [349, 294, 466, 523, 349]);
  som.alternar();
  const afterwards = voices(() => page.wait(2));
  assert.equal(afterwards, 0);
});

test("a recreated context forgets the old clock's waits", async () => {
  const { page, som, voices } = game("pipa");
  page.wait(600);
  som.coroa();
  page.hideAndShow();
  await page.click();
  assert.ok(voices(() => som.coroa()) > 0);
});

test("racha maps its six tiers to gift levels and ignores what it does not know", () => {
  const sounded = (happening) => {
    const { som } = game("racha");
    som.tocar(happening);
    return [...som._ultimo.keys()];
  };
  assert.deepEqual(sounded({ tipo: "presente", faixa: -1 }), []);
  assert.deepEqual(sounded({ tipo: "presente", faixa: 4 }), ["presente3"]);
  assert.deepEqual(sounded({ tipo: "presente", faixa: 7 }), ["presente4"]);
  assert.deepEqual(sounded({ tipo: "presente", faixa: 1, efeito: "nitro" }), [
    "presente1",
    "nitro",
  ]);
  assert.deepEqual(sounded({ tipo: "compartilhou" }), ["seguiu"]);
  assert.deepEqual(sounded({ tipo: "chegou", posicao: 4 }), []);
  assert.deepEqual(sounded({ tipo: "constructor" }), []);
});
