import assert from "node:assert/strict";
import { test } from "node:test";
import { loadScripts } from "../../support/scripts.js";

const scene = loadScripts(
  [
    "../node_modules/three/build/three.min.js",
    "jogos_web/comum/clubes/times.js",
    "jogos_web/comum/clubes/tela3d.js",
    "jogos_web/penaltis/cena-lance.js",
  ],
  { location: { search: "" } },
);
const { Lance, TIMES, corDoGoleiro, tempoAteOResultado, vooDe } = scene;
const { THREE, CONTATO, BOLA, GOLEIRO_Z, FUNDO_REDE } = scene;

const DRAWS = 300;
const kick = (resultado, [col, lin], [colMergulho, linMergulho] = [-col || 1, 0], extra = {}) => ({
  time: "flamengo",
  rival: "corinthians",
  resultado,
  alvo: { col, lin },
  mergulho: { col: colMergulho, lin: linMergulho },
  efeito: null,
  ...extra,
});
const within = (value, min, max) => value >= min - 1e-9 && value <= max + 1e-9;

test("the keeper wears the colour farthest from both of his club's", () => {
  const expected = {
    flamengo: "#18e0ff",
    corinthians: "#ff3fa4",
    palmeiras: "#ff3fa4",
    saopaulo: "#39ff6a",
    santos: "#ff3fa4",
    vasco: "#ff3fa4",
    fluminense: "#18e0ff",
    botafogo: "#ff3fa4",
    gremio: "#ffe014",
    internacional: "#39ff6a",
    atletico: "#ff3fa4",
    cruzeiro: "#ff7a1a",
  };
  assert.deepEqual(
    Object.fromEntries(TIMES.map((time) => [time.id, corDoGoleiro(time)])),
    expected,
  );
});

test("the ball arrives when the page shows the result", () => {
  const cases = [
    ["plain", {}, 0.5, 0.92],
    ["curva", { efeito: "curva" }, 0.5, 0.92],
    ["fogo", { efeito: "fogo" }, 0.36, 0.78],
    ["placa, slowed down", { efeito: "placa" }, 0.36, 1.22],
    ["chip shot", { cavadinha: true }, 0.8, 1.22],
  ];
  for (const [name, extra, flight, arrival] of cases) {
    const ev = kick("gol", [0, 1], [1, 0], extra);
    const lance = new Lance(ev, 0);
    assert.equal(vooDe(ev), flight, name);
    assert.ok(Math.abs(tempoAteOResultado(ev) - arrival) < 1e-9, name);
    assert.ok(Math.abs(lance.tau(arrival) - lance.chegada) < 1e-9, name);
  }
});

test("a gol de placa flies at 0.45 of the pace and then catches up", () => {
  const placa = new Lance(kick("gol", [1, 1], [-1, 0], { efeito: "placa" }), 5);
  const plain = new Lance(kick("gol", [1, 1]), 5);
  const slowed = 0.36 / 0.45;
  const points = [
    [0.2, 0.2],
    [CONTATO, CONTATO],
    [CONTATO + 0.4, CONTATO + 0.18],
    [CONTATO + slowed, CONTATO + 0.36],
    [CONTATO + slowed + 1, CONTATO + 1.36],
  ];
  for (const [real, tau] of points) {
    assert.ok(Math.abs(placa.tau(real) - tau) < 1e-9, `${real} s`);
    assert.equal(plain.tau(real), real);
  }
});

test("the flight ends where its result says", () => {
  const cases = [
    // [result, aim, dive, check of the end point]
    [
      "gol",
      [-1, 0],
      [1, 1],
      (p) => within(p.x, -2.9, -2.5) && within(p.y, 0.34, 0.52) && p.z === 0,
    ],
    ["gol", [1, 1], [-1, 0], (p) => within(p.x, 2.5, 2.9) && within(p.y, 1.75, 1.97) && p.z === 0],
    ["defesa", [1, 0], [1, 0], (p) => within(p.x, 2.2, 2.552) && p.z === GOLEIRO_Z + 0.1],
    ["defesa", [1, 0], [-1, 0], (p) => within(p.x, 2.5, 2.9) && p.z === GOLEIRO_Z + 0.1],
    ["trave", [0, 0], [1, 0], (p) => within(p.x, -0.4, 0.4) && p.y === 2.42],
    ["trave", [-1, 0], [1, 0], (p) => p.x === -3.63 && within(p.y, 0.34, 0.52)],
    ["fora", [0, 0], [1, 0], (p) => within(p.x, -0.6, 0.6) && within(p.y, 3.34, 4.14)],
    ["fora", [1, 1], [1, 0], (p) => within(p.x, 1.6, 2.8) && within(p.y, 3.34, 4.14)],
    ["fora", [-1, 0], [1, 0], (p) => within(p.x, -4.96, -4.36) && within(p.y, 0.34, 0.52)],
  ];
  for (const [resultado, aim, dive, fits] of cases) {
    for (let i = 0; i < DRAWS; i++) {
      const { fim } = new Lance(kick(resultado, aim, dive), 0);
      assert.ok(fits(fim), `${resultado} ${aim}: ${fim.toArray()}`);
    }
  }
  const high = Array.from({ length: DRAWS }, () => new Lance(kick("trave", [1, 1]), 0).fim);
  const bars = high.filter(({ y }) => y === 2.42).length;
  assert.ok(
    bars > DRAWS / 4 && bars < (DRAWS * 3) / 4,
    "a high shot hits the bar half of the times",
  );
  assert.ok(high.every(({ x, y }) => y === 2.42 || x === 3.63));
});

test("the ball leaves the spot at the contact and follows the shape of the shot", () => {
  const at = (lance, tau) => {
    const point = new THREE.Vector3();
    return { visible: lance.bola(tau, point), point };
  };
  const spot = new THREE.Vector3(0, BOLA, 11);
  const plain = new Lance(kick("gol", [1, 0]), 0);
  assert.ok(at(plain, 0.3).point.equals(spot));
  assert.ok(at(plain, CONTATO).point.equals(spot));
  assert.ok(at(plain, plain.chegada).point.distanceTo(plain.fim) < 1e-9);

  const middle = (lance) => new THREE.Vector3().lerpVectors(spot, lance.fim, 0.5);
  const half = (lance) => CONTATO + lance.voo / 2;
  const chip = new Lance(kick("gol", [0, 1], [1, 0], { cavadinha: true }), 0);
  assert.ok(Math.abs(at(chip, half(chip)).point.y - middle(chip).y - 1.4) < 1e-9);
  assert.ok(Math.abs(at(plain, half(plain)).point.y - middle(plain).y - 0.32) < 1e-9);
  for (const [col, bend] of [
    [1, -1.3],
    [-1, 1.3],
  ]) {
    const curl = new Lance(kick("gol", [col, 0], [0, 0], { efeito: "curva" }), 0);
    assert.ok(Math.abs(at(curl, half(curl)).point.x - middle(curl).x - bend) < 1e-9, `${col}`);
  }

  const goal = at(plain, plain.chegada + 2);
  assert.ok(goal.visible && within(goal.point.z, -FUNDO_REDE, 0) && goal.point.y >= BOLA - 1e-9);
  const wide = new Lance(kick("fora", [-1, 0]), 0);
  assert.equal(at(wide, wide.chegada + 0.5).visible, true);
  assert.equal(at(wide, wide.chegada + 0.7).visible, false);
  const saved = new Lance(kick("defesa", [1, 1], [1, 1]), 0);
  const rebound = at(saved, saved.chegada + 3).point;
  assert.ok(rebound.z > saved.fim.z && Math.abs(rebound.y - BOLA) < 1e-9, "a save bounces out");
});
