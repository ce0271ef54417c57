import assert from "node:assert/strict";
import { test } from "node:test";
import { kinds, ofKind, run, runUntil, viewer } from "../../support/club-games.js";
import { plain } from "../../support/scripts.js";
import { ana, beto, game, newMatch, newRules, sendGift } from "./match.js";

const NEVER_IDLE = { ociosidade: Infinity };

function assertNear(actual, expected, tolerance = 1e-6) {
  assert.ok(Math.abs(actual - expected) <= tolerance, `${actual} is not ${expected}`);
}

/** The happenings of `n` comments for a club. */
const cheer = (rules, who, club, n) =>
  Array.from({ length: n }, () => plain(rules.comentario(who, club))).flat();

const ofFlamengo = (happenings) => happenings.filter(({ time }) => time === "flamengo");

test("a flight leaves one contact, peaks above the higher one and lands on the other", () => {
  const jump = game.novoSalto("peE", "cabeca", 0.5);
  assertNear(jump.T, Math.sqrt(4.28 / 9.8) + Math.sqrt(1 / 9.8));
  const heights = [
    [0, 0.22],
    [jump.fu / 2, 1.825],
    [jump.fu, 2.36],
    [1, 1.86],
  ];
  for (const [f, height] of heights) assertNear(game.alturaNoSalto(jump, f), height);
});

test("a fan's comment is a touch that gives breath; other chat does nothing", () => {
  const { rules, fla } = newMatch({ folego: { inicio: 0.5 } });
  const [, touch] = plain(rules.comentario(ana, "vai mengão"));
  assert.deepEqual(touch, {
    tipo: "toque",
    time: "flamengo",
    valor: 1,
    seq: 1,
    id: "ana",
    nome: "ana",
    origem: "comentario",
    truque: null,
    reforco: false,
  });
  assertNear(fla.folego, 0.7);
  for (const [who, text] of [
    [ana, "kkk"],
    [ana, "constructor"],
    [viewer("caio"), "lambreta"],
  ]) {
    assert.equal(rules.comentario(who, text).length, 0, text);
  }
});

test("without breath the ball drops, ignores the chat, and comes back from zero", () => {
  const { rules, fla, pal } = newMatch();
  pal.blindadaAte = Infinity;
  cheer(rules, ana, "flamengo", 3);
  const drop = runUntil(rules, "caiu");
  assert.deepEqual([drop.time, drop.seq, drop.nome, fla.folego], ["flamengo", 3, "ana", 0]);
  assert.deepEqual(kinds(rules.comentario(ana, "flamengo")), ["comentou"]);
  assert.equal(rules.curtida(ana, 5).length, 0);
  assert.deepEqual(run(rules, 1.95), []);
  runUntil(rules, "recomecou", 0.1);
  assert.deepEqual([fla.seq, fla.melhor, fla.folego, fla.ultimo], [0, 3, 0.8, null]);
});

test("breath runs out faster on a long streak and in the wind, and not in slow motion", () => {
  const cases = [
    [{}, 0.04],
    [{ seq: 100 }, 0.1],
    [{ seq: 900 }, 0.22],
    [{ seq: 900, ventoAte: 99 }, 0.44],
    [{ lentoAte: 99 }, 0],
  ];
  for (const [state, loss] of cases) {
    const { rules, fla } = newMatch();
    Object.assign(fla, state);
    run(rules, 1);
    assertNear(0.8 - fla.folego, loss);
  }
});

test("likes give a capped amount of breath, a stranger's to the side that needs it", () => {
  const { rules, pal } = newMatch();
  assertNear(rules.curtida(ana, 5)[0].folego, 0.82);
  assert.equal(rules.curtida(viewer("caio"), 500)[0].time, "palmeiras");
  assertNear(pal.folego, 0.86);
});

test("a trick is worth five at the next contact, and its author then has to wait", () => {
  const { rules, fla } = newMatch();
  const asked = rules.comentario(ana, "faz um CHAPÉU, bike");
  assert.deepEqual([kinds(asked), asked[0].truque, fla.seq], [["comentou"], "chapeu", 0]);
  const trick = runUntil(rules, "truque", 1);
  assert.deepEqual([trick.valor, trick.id, trick.truque], [5, "ana", "chapeu"]);
  assert.deepEqual([fla.salto.T, fla.salto.para], [1.4, "peD"]);
  assert.deepEqual(kinds(rules.comentario(ana, "bike")), ["comentou", "toque"]);
  run(rules, 20);
  assert.equal(rules.comentario(ana, "bike")[0].truque, "bicicleta");
});

test("four tricks wait at most, and a show goes in front of them and shields the ball", () => {
  const { rules, fla } = newMatch({ folego: { queda: 5, quedaMaxima: 5 } });
  for (const name of "vwxyz") rules.comentario(viewer(name), "mengo ombro");
  sendGift(rules, ana, 3000);
  const happenings = ofFlamengo(run(rules, 14.9));
  const authors = ofKind(happenings, "truque").map(({ id }) => id);
  assert.deepEqual(authors, [...Array(10).fill("ana"), ..."vwxy"]);
  assert.equal(fla.folego, 0.15);
  assert.deepEqual(ofKind(happenings, "caiu"), []);
});

test("follows add up to a second player, who doubles touches and gets passes", () => {
  const { rules, fla } = newMatch({ ...NEVER_IDLE, folego: { queda: 0, quedaPorToque: 0 } });
  rules.seguiu(ana);
  assertNear(rules.seguiu(ana)[0].ate, rules.t + 40);
  assert.equal(rules.comentario(ana, "mengo")[1].valor, 2);
  const passes = new Set();
  while (fla.reforcoAte) {
    if (fla.salto.j0 !== fla.salto.j1) passes.add(fla.salto);
    rules.passo(1 / 60);
  }
  assert.ok(passes.size > 5);
  for (const { ap, de, para } of passes) {
    assertNear(ap - Math.max(game.CONTATO[de], game.CONTATO[para]), 1.3);
  }
  assert.equal(rules.comentario(ana, "mengo")[1].valor, 1);
  assert.deepEqual(kinds(newRules().seguiu(ana)), ["seguiu"]);
});

test("each milestone is announced once in a streak", () => {
  const { rules } = newMatch();
  const milestones = ofKind(cheer(rules, ana, "mengo", 2100), "marco").map(({ n }) => n);
  assert.deepEqual(milestones, [50, 100, 200, 300, 500, 750, 1000, 1500, 2000]);
});

test("a record is announced once in a streak, from the minimum on, and outlives the match", () => {
  const { rules } = newMatch();
  const records = (...args) =>
    ofKind(cheer(rules, ...args), "recorde").map(({ n, nome }) => [n, nome]);
  assert.deepEqual(records(ana, "mengo", 30), [[20, "ana"]]);
  assert.deepEqual(records(beto, "porco", 30), []);
  assert.deepEqual(records(beto, "porco", 5), [[31, "beto"]]);
  rules.encerrar();
  runUntil(rules, "classico");
  assert.deepEqual(plain(rules.recorde), { n: 35, time: "palmeiras", nome: "beto" });
});

test("a ball of fire makes 25 touches that are nobody's, and a record for its sender", () => {
  const { rules, fla } = newMatch();
  sendGift(rules, ana, 500);
  const happenings = run(rules, 7);
  const touches = ofKind(happenings, "toque").map(({ origem, nome }) => [origem, nome]);
  assert.deepEqual(touches, Array(25).fill(["fogo", null]));
  assert.equal(ofKind(happenings, "recorde")[0].nome, "ana");
  assert.equal(rules.rankingToques().length, 0);
  assert.ok(fla.fogoAte < rules.t, "the fire goes out soon after the last touch");
});

test("a side's effects run one after the other, and wind blows on the rival", () => {
  const { rules, fla, pal } = newMatch(NEVER_IDLE);
  const start = rules.t;
  for (const coins of [10, 10, 100, 1]) sendGift(rules, ana, coins);
  const effects = ofFlamengo(run(rules, 24)).map(
    ({ tipo, efeito, origem }) => `${tipo} ${efeito ?? origem}`,
  );
  assert.deepEqual(effects.slice(0, 7), [
    "efeito lento",
    "acabou lento",
    "efeito lento",
    "acabou lento",
    "efeito vento",
    "acabou vento",
    "efeito brilho",
  ]);
  assert.equal(fla.seq + fla.pendentes, 3);
  assertNear(fla.lentoAte - start, 16, 0.1);
  assertNear(pal.ventoAte - start, 22, 0.1);
  assert.equal(fla.ventoAte, 0);
});

test("the best streak wins, then the most touches, then the first club", () => {
  const cases = [
    [{ melhor: 41, toques: 1 }, "palmeiras"],
    [{ melhor: 39, toques: 500 }, "flamengo"],
    [{ melhor: 40, toques: 121 }, "palmeiras"],
    [{ melhor: 40, toques: 120 }, "flamengo"],
  ];
  for (const [rival, winner] of cases) {
    const { rules, fla, pal } = newMatch({ ...NEVER_IDLE, duracao: 30 });
    Object.assign(fla, { melhor: 40, toques: 120 });
    Object.assign(pal, rival);
    const end = runUntil(rules, "fim");
    assertNear(rules.t, 12 + 4 + 30, 0.1);
    assert.deepEqual(
      [end.vencedor, end.melhor],
      [winner, { flamengo: 40, palmeiras: rival.melhor }],
    );
  }
});

test("a bounce draws its receiver, height and body part in that order; a trick only the first", () => {
  const draws = [0.4, 1 - 1e-9, 0.99, 0.4];
  const { rules, fla, pal } = newMatch({ folego: { inicio: 1, queda: 0 } }, () => draws.shift());
  pal.salto.T = Infinity;
  rules.seguiu(ana);
  while (fla.saltos === 0) rules.passo(1 / 60);
  assert.deepEqual([fla.salto.j1, fla.salto.para, draws.length], [1, "cabeca", 1]);
  rules.comentario(ana, "ombro");
  runUntil(rules, "truque");
  assert.deepEqual([fla.salto.j0, fla.salto.j1, draws.length], [1, 1, 0]);
});

test("the same seed and events give the same happenings, at any frame rate", () => {
  function play(seed, framesASecond) {
    const rules = newRules({ duracao: 30 }, game.sorteador(seed));
    const audience = game.sorteador(99);
    const any = (list) => list[Math.floor(audience() * list.length)];
    const happenings = [];
    for (let second = 0; second < 300; second++) {
      const who = viewer(any([..."abcdefgh"]));
      const act = any([
        () => rules.comentario(who, any(["mengo", "vasco lambreta", "galo"])),
        () => rules.comentario(who, "bike"),
        () => sendGift(rules, who, any([1, 10, 100, 500, 3000])),
        () => rules.seguiu(who),
      ]);
      happenings.push(...act());
      for (let i = 0; i < framesASecond; i++) happenings.push(...rules.passo(1 / framesASecond));
    }
    return plain(happenings);
  }
  const first = play(5, 60);
  assert.ok(ofKind(first, "fim").length >= 5);
  assert.deepEqual(play(5, 30), first);
  assert.notDeepEqual(play(6, 60), first);
});
