import assert from "node:assert/strict";
import { test } from "node:test";
import { giftPacket, packet } from "../../support/feed.js";
import { loadScripts, plain } from "../../support/scripts.js";

const SHARED = ["candidatos", "lados", "placar", "pacotes"].map((name) => `comum/eleicao/${name}`);
const OWN = ["preset", "regras", "espera"].map((name) => `presidencial/${name}`);
const { CANDIDATOS, Corrida, Espera, PRESIDENCIAL_PRESETS } = loadScripts(
  ["comum/live", ...SHARED, ...OWN].map((name) => `jogos_web/${name}.js`),
);

const newRace = (extra) =>
  new Corrida({ ...PRESIDENCIAL_PRESETS["vermelho-verde"], ...extra }, CANDIDATOS);
const rose = (race, coins, count) => race.receber(giftPacket("ana", "Rose", coins, count));

function run(race, seconds, step = 0.125) {
  for (let t = 0; t < seconds; t += step) race.avancar(step, 0);
  return plain(race.pos).map((metres) => Number(metres.toFixed(6)));
}

/** What the rules announce when the runners are found at these metres. */
function announced(race, positions, now = 0) {
  race.pos = positions;
  return plain(race.avancar(0.001, now)).map((happening) => Object.values(happening).join(" "));
}

test("a gift's effect goes by the price of one, and is worth capped metres", () => {
  // After 4 s, in which an unhelped runner covers 10 m.
  const cases = [
    [1, 20, "impulso", [30, 10]],
    [5, 99, "impulso", [130, 10]],
    [30, 1, "nitro", [40, 10]],
    [100, 1, "banana", [90, 3.75]],
    [1000, 1, "jato", [270, 10]],
  ];
  for (const [coins, count, effect, positions] of cases) {
    const race = newRace();
    assert.equal(rose(race, coins, count)[0].efeito, effect);
    assert.deepEqual(run(race, 4), positions, effect);
  }
  assert.equal(rose(newRace({ faixa: () => 3 }), 1)[0].efeito, "jato");
});

test("a boost gives the same metres at any frame rate, and burns down during a fall", () => {
  const uneven = newRace({ base: 0 });
  rose(uneven, 30);
  assert.deepEqual(run(uneven, 3, 0.047), [30, 0]);

  const race = newRace({ base: 0 });
  race.receber(giftPacket("bia", "White Rose", 30));
  rose(race, 100);
  run(race, 1);
  rose(race, 100);
  assert.equal(race.caido[1], 2.5, "a second peel restarts the fall");
  assert.deepEqual(run(race, 4), [160, 0]);
});

test("comments, likes and follows push at once, and only gifts make the top supporter", () => {
  const race = newRace();
  for (const type of ["chat", "like", "follow"]) {
    race.receber(packet(type, "bia", { text: "2", count: 25 }));
  }
  rose(race, 1);
  assert.deepEqual(plain([race.pos, race.mvp(0).id, race.mvp(1)]), [[1, 3.5], "ana", null]);
});

test("overtaking, catching up and the final stretch are announced only when they are news", () => {
  const race = newRace({ base: 0 });
  const steps = [
    [[10, 5], 0, []],
    [[20, 25], 0, []],
    [[60, 55], 1000, ["ultrapassagem 0"]],
    [[60, 65], 3999, []],
    [[70, 65], 4000, ["ultrapassagem 0"]],
    [[100, 70], 5000, []],
    [[100, 91], 6000, []],
    [[100, 92], 7000, ["encostou 1"]],
    [[850, 845], 8000, ["retaFinal"]],
    [[860, 855], 9000, []],
  ];
  for (const [positions, now, news] of steps) {
    assert.deepEqual(announced(race, positions, now), news, String(positions));
  }
  assert.equal(race.metrosDaRetaFinal(), 150);
  assert.equal(newRace({ pista: 110 }).metrosDaRetaFinal(), 17);
});

test("whoever is further past the line wins, and nothing moves after that", () => {
  for (const [positions, winner] of [
    [[1001, 1002], 1],
    [[1000, 1000], 0],
  ]) {
    const race = newRace();
    assert.deepEqual(announced(race, positions), [`chegada ${winner} 0.001`]);
    assert.deepEqual([rose(race, 1).length, race.avancar(1).length], [0, 0]);
    race.novaCorrida();
    assert.deepEqual(plain([race.numero, race.pos, race.serie[winner]]), [2, [0, 0], 1]);
  }
});

test("between races every gift and follow waits, but only the first 300 other packets", () => {
  const waiting = new Espera();
  for (let i = 0; i < 400; i++) waiting.guardar({ type: "chat", i });
  for (const type of ["gift", "like", "follow"]) waiting.guardar({ type });
  const held = plain(waiting.esvaziar());
  assert.deepEqual(held.slice(299), [
    { type: "chat", i: 299 },
    { type: "gift" },
    { type: "follow" },
  ]);
  waiting.guardar({ type: "like" });
  assert.equal(waiting.esvaziar().length, 1);
});
