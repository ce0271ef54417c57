import assert from "node:assert/strict";
import test from "node:test";
import { openPage } from "../comum/som/fake-audio.js";

const ENGINE = ["motor", "trilha", "sintetizado"].map((name) => `comum/som/${name}`);

function start(config, options) {
  const page = openPage([...ENGINE, "batalha/torres/medidas", "batalha/som"], options);
  page.scope.Som.aplicar({ som: true, volume: 50, musica: 0, ...config });
  return { page, Som: page.scope.Som };
}

test("nothing sounds while the audio is off or locked, and a burst of gifts sounds once", () => {
  for (const [config, options, notes] of [
    [{}, {}, 2],
    [{ som: false }, {}, 0],
    [{}, { locked: true }, 0],
  ]) {
    const { page, Som } = start(config, options);
    for (let i = 0; i < 10; i++) Som.empilhar();
    assert.equal(page.started.length, notes);
  }
});

test("the track plays until the sound is switched off", () => {
  const { page, Som } = start({ musica: 25 });
  page.wait(2);
  Som.alternar();
  const played = page.started.length;
  page.wait(2);
  assert.ok(played > 10);
  assert.equal(page.started.length, played);
});

test("recorded lines keep their interval and alternate; the victory line cuts in", async () => {
  const { page, Som } = start({}, { random: () => 0 });
  const say = (options) => Som.fala(["a.mp3", "b.mp3"], options);
  await say();
  page.started[0].onended();
  page.wait(14);
  await say();
  assert.deepEqual(page.files(), ["a.mp3"]);
  page.wait(1);
  await say();
  page.wait(60);
  await say();
  await say({ prioridade: true });
  assert.deepEqual(page.files(), ["a.mp3", "b.mp3", "a.mp3"]);
  assert.equal(page.started[1].stopped, true);
});
