import assert from "node:assert/strict";
import { test } from "node:test";
import { loadScripts } from "../../support/scripts.js";

const { Maquina } = loadScripts(
  ["comum/pagina/util", "comum/eleicao/pincel", "urna/maquina"].map(
    (name) => `jogos_web/${name}.js`,
  ),
);

/** Runs a machine until it rests. Gives its sounds and the votes of each end screen. */
function play(number, requests) {
  const sounds = [];
  const shown = new Set();
  const machine = new Maquina({ numero: number }, (name) => sounds.push([name, machine.digitados]));
  for (const request of requests) machine.pedir(request);
  while (machine.atual) {
    if (machine.tela === "fim") shown.add(machine.atual);
    machine.atualizar(50);
  }
  return { sounds, shown: [...shown].map(({ votos }) => votos) };
}

test("the hand types each digit once, then confirms", () => {
  const { sounds } = play("77", [{ votos: 1 }]);
  assert.deepEqual(sounds, [
    ["tecla", 1],
    ["tecla", 2],
    ["urna-confirma", 2],
  ]);
});

test("in a burst gifts displace comments from the queue, and the rest is only added up", () => {
  const comment = { votos: 1, presente: false };
  const gifts = [10, 20, 30, 40].map((votos) => ({ votos, presente: true }));
  const { shown } = play("1", [comment, comment, gifts[0], comment, comment, ...gifts.slice(1)]);
  assert.deepEqual(shown, [42, 20, 10, 30]);
});
