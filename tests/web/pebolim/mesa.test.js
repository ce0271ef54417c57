import assert from "node:assert/strict";
import { test } from "node:test";
import { kinds, ofKind, run, runUntil } from "../../support/club-games.js";
import { plain } from "../../support/scripts.js";
import { ana, beto, newMatch, placeBall, sendEffect, step } from "./match.js";

const rounded = (...values) => values.map((value) => Math.round(value * 10) / 10 + 0);

test("a serve draws the sign and size of x, then of y", () => {
  const rules = newMatch();
  const draws = [0.2, 0.4, 0.7, 0.5];
  rules.aleatorio = () => draws.shift();
  rules.sacar();
  const { vx, vy } = rules.mesa.bolas.at(-1);
  assert.deepEqual([vx, vy, draws.length], [-39, 29, 0]);
});

test("a strike's speed and aim follow the figure and the armed effect", () => {
  // Number 9 kicks from (0, 25); the draws ask for the widest miss and the plain speed.
  const cases = [
    ["plain", () => {}, 235, 12.5],
    ["golden", (rules) => rules.seguiu(ana), 235, 5.6],
    ["power shot", (rules) => rules.comentario(ana, "bomba"), 352.5, 12.5],
    ["turbo", (rules) => rules.curtida(ana, 120), 317.3, 12.5],
    ["brilho", (rules) => sendEffect(rules, ana, "brilho"), 235, 4.4],
    ["canhao", (rules) => sendEffect(rules, ana, "canhao"), 493.5, 1.2],
    ["fogo", (rules) => sendEffect(rules, ana, "fogo"), 399.5, 0],
    ["capped", (rules) => [sendEffect(rules, ana, "canhao"), rules.curtida(ana, 120)], 560, 1.2],
  ];
  for (const [name, prepare, speed, aim] of cases) {
    const rules = newMatch();
    prepare(rules);
    const draws = [1, 0.5];
    rules.aleatorio = () => draws.shift();
    const ball = placeBall(rules, { y: 25 });
    const kick = runUntil(rules, "chute", 1);
    assert.deepEqual(rounded(kick.forca, (ball.vx / ball.vy) * (61 - 25)), [speed, aim], name);
    assert.deepEqual([kick.dono, ball.toque.a, ball.fogo], [ana, 9, name === "fogo"], name);
    assert.equal(rules.jogo.especial.flamengo, null, name);
    assert.equal(rules.jogo.bonecos.flamengo[9].bomba, false, name);
  }
});

test("the ball bounces off walls, chamfers, posts and feet", () => {
  const cases = [
    [{ x: 32.4, vx: 100 }, "borda", [-72, 0]],
    [{ x: 20, y: -56.4, vy: -100 }, "borda", [0, 72]],
    [{ x: 29, y: 54, vx: 100, vy: 100 }, "borda", [-72, -72]],
    [{ x: 10, y: 56.4, vy: 100 }, "trave", [0, -60]],
    [{ y: 47.9, vy: 100 }, "boneco", [0, -55]],
    [{ x: 6, y: 47.9, vy: 100 }, undefined, [0, 100]],
    [{ y: 47.9, vy: 100, fogo: true }, undefined, [0, 100]],
    [{ x: 32.4, vx: 100, fogo: true }, "borda", [-72, 0]],
    // Already deep in the goal and slipping sideways behind the post.
    [{ x: 10.2, y: 59.9, vx: 100, vy: 100 }, "borda", [100, -72]],
  ];
  for (const [start, surface, velocity] of cases) {
    const rules = newMatch();
    const ball = placeBall(rules, start);
    rules.bolas.bater(ball);
    assert.deepEqual([rules.colher()[0]?.em, rounded(ball.vx, ball.vy)], [surface, velocity]);
  }
});

test("two balls share their momentum, unless one is on fire", () => {
  for (const [fogo, speeds] of [
    [false, [5, 95]],
    [true, [100, 0]],
  ]) {
    const rules = newMatch();
    const first = placeBall(rules, { vx: 100, fogo });
    const second = placeBall(rules, { x: 3 }, rules.bolas.novaBola(true));
    rules.bolas.entreBolas(first, second);
    assert.deepEqual(rounded(first.vx, second.vx), speeds);
  }
});

test("a frozen keeper stands still and is credited no touch; a wall keeper is wider", () => {
  const frozen = newMatch();
  sendEffect(frozen, ana, "gelo");
  const ball = placeBall(frozen, { x: 1.5, y: 44, vy: 100 });
  const happenings = run(frozen, 0.1);
  assert.deepEqual(kinds(happenings), ["gelo", "batida"]);
  assert.deepEqual([happenings[1].em, ball.toque.b, frozen.mesa.varetas[7].pos], ["gelo", null, 0]);

  const walled = newMatch();
  sendEffect(walled, beto, "chuva");
  step(walled);
  const wide = placeBall(walled, { x: 6, y: 47.9, vy: 100 });
  walled.bolas.bater(wide);
  assert.deepEqual(plain(wide.ultimo), { lado: "b", lugar: 0 });
});

test("the table shakes a ball that lies out of everybody's reach", () => {
  const rules = newMatch();
  const ball = placeBall(rules, { x: 25, y: 50.75 });
  assert.deepEqual(run(rules, 2.9), []);
  runUntil(rules, "treme", 0.2);
  assert.ok(Math.abs(ball.vx) >= 40 && Math.abs(ball.vy) >= 30);
});

test("the table shakes a fast ball that shuttles between two figures of one rod", () => {
  const rules = newMatch();
  placeBall(rules, { y: 36.25, vx: 70 });
  const happenings = run(rules, 9.9);
  assert.deepEqual([ofKind(happenings, "chute"), ofKind(happenings, "treme")], [[], []]);
  runUntil(rules, "treme", 0.2);
  runUntil(rules, "chute", 10);
});
