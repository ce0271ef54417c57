import assert from "node:assert/strict";
import test from "node:test";
import { steppedGlobals } from "../../support/page-clock.js";
import { loadScripts, plain } from "../../support/scripts.js";

const { criarPlateia, sorteador } = loadScripts(["jogos_web/comum/live.js"]);

/** Half an hour of an audience: its events, each with its time and phase. */
function watch(cfg) {
  const clock = steppedGlobals();
  const events = [];
  const note = (event) =>
    events.push({ ...event, at: clock.performance.now(), fase: audience.fase });
  const audience = criarPlateia({ semente: 7, ...cfg }, note, clock);
  audience.iniciar();
  audience.iniciar();
  clock.pageClock.step(1_800_000);
  audience.parar();
  clock.pageClock.step(60_000);
  return plain(events);
}

const gifts = (events) => events.filter(({ tipo }) => tipo === "presente");
const distinct = (values) => [...new Set(values)].sort((a, b) => (a < b ? -1 : 1));

test("the seeded source is mulberry32", () => {
  const random = sorteador(1);
  assert.deepEqual([random(), random()], [0.6270739405881613, 0.002735721180215478]);
});

test("a seed repeats the audience exactly, from its start to its stop", () => {
  const events = watch();
  assert.deepEqual(watch({ ritmo: 0 }), events);
  assert.deepEqual(watch({ ritmo: 0.05 }), watch({ ritmo: 0.1 }));
  assert.notDeepEqual(watch({ semente: 8 }), events);
  assert.equal(events[0].at, 400);
  assert.ok(events[1].at > 400 && events.at(-1).at <= 1_800_000);
});

test("everyone speaks first, and cheap gifts come in combos", () => {
  const events = watch();
  const firsts = new Map(events.reverse().map(({ usuario, tipo }) => [usuario.nome, tipo]));
  assert.deepEqual([firsts.size, distinct(firsts.values())], [50, ["comentario"]]);
  const combos = (wanted) =>
    distinct(
      gifts(events).flatMap(({ presente }) => (wanted(presente) ? presente.quantidade : [])),
    );
  assert.deepEqual(
    combos(({ moedas }) => moedas <= 5),
    [1, 5, 10, 30, 99],
  );
  assert.deepEqual(
    combos(({ moedas }) => moedas > 5),
    [1, 2],
  );
});

test("cold phases have no gifts and can be switched off", () => {
  const phases = (events) => distinct(events.map(({ fase }) => fase));
  assert.deepEqual(phases(watch()), ["fria", "normal", "quente"]);
  assert.deepEqual(phases(gifts(watch())), ["normal", "quente"]);
  assert.deepEqual(phases(watch({ esfriar: false })), ["normal", "quente"]);
});

test("with sides, a person keeps to one side's commands and gift", () => {
  const events = watch({
    comentarios: ["oi"],
    lados: [{ comentarios: ["a"] }, { comentarios: ["b"] }],
    presentes: [
      { nome: "a", moedas: 1, lado: 0 },
      { nome: "b", moedas: 1, lado: 1 },
    ],
  });
  const sides = new Map();
  for (const { usuario, texto, presente } of events) {
    const side = presente?.nome ?? texto;
    if (side !== "a" && side !== "b") continue;
    assert.equal(sides.get(usuario.id) ?? side, side);
    sides.set(usuario.id, side);
  }
  assert.deepEqual(distinct(sides.values()), ["a", "b"]);
});
