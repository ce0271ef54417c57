import assert from "node:assert/strict";
import { test } from "node:test";
import { loadScripts } from "../../support/scripts.js";

const page = loadScripts(["jogos_web/comum/live.js", "jogos_web/comum/clubes/jogo.js"]);
const { sorteador, sorteadorDaPartida } = page;

const draws = (sortear, n = 4) => Array.from({ length: n }, () => sortear());

test("the page's seed plus one, as an unsigned 32-bit number, seeds the match", () => {
  const cases = [
    [0, 1],
    [1, 2],
    [2.5, 3],
    [-1, 0],
    [-2, 2 ** 32 - 1],
    [-3, 2 ** 32 - 2],
    [2 ** 32 - 1, 0],
  ];
  for (const [semente, estado] of cases) {
    assert.deepEqual(draws(sorteadorDaPartida(semente)), draws(sorteador(estado)), `${semente}`);
  }
});

test("every negative seed plays a match of its own, and no seed means the page's random", () => {
  const matches = [-1, -2, -3, -10, -1000].map((semente) => draws(sorteadorDaPartida(semente)));
  assert.equal(new Set(matches.map(String)).size, matches.length);
  assert.equal(sorteadorDaPartida(null), page.Math.random);
});
