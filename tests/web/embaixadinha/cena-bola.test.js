import assert from "node:assert/strict";
import { test } from "node:test";
import { loadScripts } from "../../support/scripts.js";

const DT = 1 / 60;
const X = -1.45;

// The ball's own drawing needs a canvas; its motion does not.
const Pecas = {
  bola: () => new scene.THREE.Mesh(),
  sombra: () => new scene.THREE.Mesh(undefined, new scene.THREE.MeshBasicMaterial()),
};
const scene = loadScripts(
  [
    "../node_modules/three/build/three.min.js",
    "jogos_web/comum/clubes/tela3d.js",
    "jogos_web/embaixadinha/regras-salto.js",
    "jogos_web/embaixadinha/cena-bola.js",
  ],
  { location: { search: "" }, Pecas },
);
const { THREE, BOLA, BolaDaCena, novoSalto } = scene;

/** A ball on the left side, its player standing at rest. */
function newBall() {
  const cena = {
    t: 0,
    tela: { cena: { add() {} } },
    efeitos: { particulas: { fumaca: { estourar() {} } } },
  };
  const lado = {
    x: X,
    indice: 0,
    fora: -1,
    noJogador: (j, ponto) => new THREE.Vector3(...ponto).add(new THREE.Vector3(X, 0, 0)),
  };
  return new BolaDaCena(cena, lado);
}

/** Flies the ball over the first `ate` of a flight, one frame at a time. */
function fly(bola, salto, ate = 1) {
  for (let f = 0; f <= ate; f += DT / salto.T) bola.posar(DT, { salto, f, vento: 0 });
}

test("the ball turns in flight only, and a paused frame keeps its speed and turn", () => {
  const bola = newBall();
  const salto = novoSalto("peE", "peD", 1.2, undefined, { j0: 0, j1: 0 });
  fly(bola, salto, 0.5);
  // Six radians a second at the least, and more the faster it goes.
  assert.ok(bola.giro > 6 * 0.5 * salto.T, `${bola.giro}`);

  const [giro, vel] = [bola.giro, bola.vel.clone()];
  bola.posar(0, { salto, f: 0.5, vento: 0 });
  assert.deepEqual([bola.giro, bola.vel.toArray()], [giro, vel.toArray()]);

  bola.cair();
  let altura = -Infinity;
  for (let frame = 0; frame < 4 / DT; frame++) {
    bola.posar(DT, null);
    altura = Math.max(altura, bola.pos.y);
    assert.equal(bola.giro, giro, `falling, frame ${frame}`);
  }
  assert.ok(altura > 1, "it fell from where it flew");
  assert.ok(Math.abs(bola.pos.y - BOLA) < 1e-9 && bola.vel.length() < 0.01, "it came to rest");

  bola.esquecerQueda();
  for (let frame = 0; frame < 60; frame++) bola.posar(DT, null);
  assert.equal(bola.giro, giro, "rolling back under the foot");
  assert.ok(bola.pos.distanceTo(bola.repouso()) < 0.01);
});
