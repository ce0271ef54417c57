import assert from "node:assert/strict";
import { test } from "node:test";
import { loadScripts } from "../../support/scripts.js";

/** A canvas that keeps what is written on it, as [text, fill colour]. */
function recordingCanvas(written) {
  const ctx = {
    measureText: (texto) => ({ width: 50 * texto.length }),
    fillText(texto) {
      written.push([texto, this.fillStyle]);
    },
  };
  for (const name of ["save", "restore", "scale", "clearRect", "fillRect", "strokeText"]) {
    ctx[name] = () => {};
  }
  return { getContext: () => ctx };
}

const written = [];
const scene = loadScripts(
  [
    "../node_modules/three/build/three.min.js",
    "jogos_web/comum/pagina/util.js",
    "jogos_web/comum/clubes/times.js",
    "jogos_web/comum/clubes/tela3d.js",
    "jogos_web/comum/clubes/pecas3d.js",
    "jogos_web/comum/clubes/estadio-letreiros.js",
  ],
  { location: { search: "" }, document: { createElement: () => recordingCanvas(written) } },
);
const club = (id) => scene.TIMES.find((time) => time.id === id);

/** The pieces of one turn of the strip, in order. */
function strip(a, b) {
  const letreiros = new scene.Letreiros("VAVEDEDORIRO RI DIVO");
  written.length = 0;
  letreiros.escrever(a, b);
  const pieces = written.map((piece) => piece.join(" "));
  const turn = pieces.indexOf(pieces[0], 1);
  return turn === -1 ? pieces : pieces.slice(0, turn);
}

test("without clubs the boards carry only the game's text", () => {
  const turn = strip(null, null);
  assert.deepEqual(turn, ["VAVEDEDORIRO RI DIVO #ffd23a"]);
  assert.ok(written.length > 1, "the strip repeats the text");
});

test("with clubs the boards name both, a white shirt in its second colour or white", () => {
  assert.deepEqual(strip(club("flamengo"), club("corinthians")), [
    "FLAMENGO #d81f2a",
    "VAVEDEDORIRO RI DIVO #ffd23a",
    "CORINTHIANS #ffffff",
    "★ #ffffff",
  ]);
});
