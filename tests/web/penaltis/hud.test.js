import assert from "node:assert/strict";
import { test } from "node:test";
import { loadScripts } from "../../support/scripts.js";

const { descreverCanto, lerCanto } = loadScripts([
  "jogos_web/comum/clubes/reconhecer.js",
  "jogos_web/penaltis/regras-chute.js",
  "jogos_web/penaltis/hud-cobranca.js",
]);

test("a corner request reads with a capital, the height after the column", () => {
  const cases = [
    ["esquerda alto", "Esquerda alto"],
    ["rasteiro direita", "Direita baixo"],
    ["meio", "Meio"],
    ["gaveta", "Alto"],
    ["chão", "Baixo"],
    ["esquerda cavadinha", "Cavadinha"],
    ["bora", ""],
  ];
  for (const [text, shown] of cases) assert.equal(descreverCanto(lerCanto(text)), shown, text);
});
