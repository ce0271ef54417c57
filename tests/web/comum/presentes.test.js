import assert from "node:assert/strict";
import test from "node:test";
import { loadScripts } from "../../support/scripts.js";

const load = (search) => loadScripts(["jogos_web/comum/presentes.js"], { location: { search } });
const { escolhaDoPresente, faixaDoPresente, simboloDoPresente } = load("");

test("a saved choice is found by name and price, then by name", () => {
  const saved = { "rose:1": 0, rosa: 3 };
  for (const [name, coins, choice] of [
    [" ROSE", 1, 0],
    ["Rose", 10, undefined],
    ["Rosa", 99, 3],
    ["constructor", 1, undefined],
  ]) {
    assert.equal(escolhaDoPresente(saved, name, coins), choice, name);
  }
});

test("a send's tier goes by its coins unless the streamer chose one", () => {
  const tiers = [1, 10, 100].map((moedas) => ({ moedas }));
  assert.deepEqual(
    [0, 9, 10, 5000].map((coins) => faixaDoPresente(tiers, coins)),
    [-1, 0, 1, 2],
  );
  assert.equal(faixaDoPresente(tiers, 5000, 0), 0);
});

test("every gift has a symbol", () => {
  const names = ["ROSE ", "Leão", "Hand Hearts", "__proto__", undefined];
  assert.deepEqual(names.map(simboloDoPresente), ["🌹", "🦁", "🫶", "🎁", "🎁"]);
});

test("test gifts are signed by the streamer's handle", () => {
  const names = ["?arroba=@ana+", "?arroba=@", ""].map((search) => load(search).nomeDeTeste());
  assert.deepEqual(names, ["ana", "live", "live"]);
});
