import assert from "node:assert/strict";
import { test } from "node:test";
import { kinds, ofKind, run, runUntil, viewer } from "../../support/club-games.js";
import { plain } from "../../support/scripts.js";
import { ana, beto, game, newMatch, removeBalls, score, sendEffect, step } from "./match.js";

const comment = (rules, who, text) => plain(rules.comentario(who, text))[0];
const roster = (rules) => rules.jogo.bonecos.flamengo;

test("fans fill the roster from the attack back, then replace the longest-idle non-scorer", () => {
  const rules = newMatch();
  const join = (name) => {
    step(rules);
    return comment(rules, viewer(name), "mengo");
  };
  const shirts = [..."abcdefghij"].map((name) => roster(rules)[join(name).lugar].numero);
  assert.deepEqual(shirts, [7, 11, 5, 8, 10, 6, 4, 2, 3, 1]);

  roster(rules)[9].gols = 1;
  assert.equal(join("a").novo, false);
  const twelfth = join("k");
  assert.deepEqual([twelfth.lugar, twelfth.novo, twelfth.saiu], [10, true, viewer("b")]);

  for (const figure of roster(rules)) figure.gols = 1;
  assert.equal(join("l").lugar, null);
  assert.equal(comment(rules, ana, "vasco").desafiante, true);
  assert.equal(join("l").lugar, 9);
  assert.equal(roster(rules)[9].gols, 0);
});

test("a power shot needs a club, the exact word and a cooled-down viewer", () => {
  const rules = newMatch();
  removeBalls(rules);
  assert.equal(comment(rules, viewer("zé"), "chuta"), undefined);
  assert.equal(comment(rules, ana, "chutaaa"), undefined);
  assert.equal(comment(rules, ana, "CHUTÃO!").bomba, true);
  assert.equal(roster(rules)[9].bomba, true);
  run(rules, 19.9);
  assert.equal(comment(rules, ana, "bomba").bomba, false);
  run(rules, 0.2);
  assert.equal(comment(rules, ana, "bomba").bomba, true);
});

test("a follow gilds the figure for this match, or for the next once this one is decided", () => {
  const rules = newMatch();
  assert.equal(rules.seguiu(ana)[0].lugar, 9);
  assert.equal(roster(rules)[9].craque, true);
  rules.encerrar();
  assert.equal(rules.seguiu(beto)[0].lugar, null);
  assert.deepEqual(runUntil(rules, "fim").gols, { flamengo: 1, palmeiras: 0 });
  comment(rules, ana, "fla");
  comment(rules, beto, "porco");
  runUntil(rules, "classico");
  const nines = Object.values(plain(rules.jogo.bonecos)).map((figures) => figures[9]);
  assert.deepEqual(
    nines.map(({ dono, craque }) => [dono.id, craque]),
    [
      ["ana", false],
      ["beto", true],
    ],
  );
});

test("a goal goes to the last figure of the scoring side that touched the ball", () => {
  const defender = { lado: "b", lugar: 0 };
  const cases = [
    [{ toque: { a: 9 }, ultimo: { lado: "a", lugar: 9 } }, [ana, 9, false], 1],
    [{ toque: { a: 9, b: 0 }, ultimo: defender }, [ana, 9, true], 1],
    [{ toque: { a: 6, b: 0 }, ultimo: defender }, [null, 10, true], 0],
    [{ toque: { a: null, b: 0 }, ultimo: defender }, [null, null, true], 0],
  ];
  for (const [ball, expected, scorers] of cases) {
    const rules = newMatch();
    const [goal] = score(rules, "a", ball);
    assert.deepEqual([goal.autor, goal.numero, goal.desvio], expected);
    assert.deepEqual(goal.gols, { flamengo: 1, palmeiras: 0 });
    assert.equal(rules.rankingArtilheiros().length, scorers);
  }
});

test("reaching the goals wins after the goal's pause", () => {
  const rules = newMatch({ gols: 2 });
  assert.equal(score(rules, "b")[0].decidiu, false);
  runUntil(rules, "saque", 3.5);
  assert.equal(score(rules, "b")[0].decidiu, true);
  assert.deepEqual(run(rules, 3.3), []);
  assert.equal(runUntil(rules, "fim", 0.2).vencedor, "palmeiras");
});

test("when time is up the leader wins at once, and a draw goes to a golden goal", () => {
  const timeUp = (palmeiras) => {
    const rules = newMatch();
    Object.assign(rules.jogo, { relogio: 0.01, gols: { flamengo: 2, palmeiras } });
    return [rules, step(rules)];
  };
  const [, [end]] = timeUp(1);
  assert.deepEqual([end.tipo, end.vencedor, end.ouro], ["fim", "flamengo", false]);

  const [rules, happenings] = timeUp(2);
  assert.deepEqual(kinds(happenings), ["golDeOuro"]);
  assert.equal(score(rules, "b")[0].decidiu, true);
  const { vencedor, ouro } = runUntil(rules, "fim");
  assert.deepEqual([vencedor, ouro], ["palmeiras", true]);
});

test("play goes on through the goals of a rain, until one decides the match", () => {
  const rules = newMatch({ gols: 3 });
  sendEffect(rules, ana, "chuva");
  assert.deepEqual(ofKind(step(rules), "chuva")[0].bolas, [2, 3]);
  const ball = (id) => rules.mesa.bolas.find((each) => each.id === id);
  const goalAndServe = (id) => kinds(score(rules, "a", {}, ball(id))).filter((k) => k !== "batida");
  assert.deepEqual(goalAndServe(2), ["gol"]);
  assert.deepEqual(goalAndServe(1), ["gol", "saque"]);
  assert.deepEqual([rules.fase, rules.mesa.bolas.length], ["jogo", 2]);
  assert.equal(ofKind(score(rules, "a"), "gol")[0].chuva, false);
  assert.deepEqual([rules.fase, rules.mesa.bolas.length, rules.jogo.chuvaAte], ["gol", 0, 0]);
});

test("effects start in the order sent, and one that waits holds back the rest", () => {
  const rules = newMatch({ gols: 99 });
  const started = (happenings) =>
    kinds(happenings).filter((kind) => ["chuva", "gelo", "preparado"].includes(kind));
  sendEffect(rules, ana, "chuva");
  for (const effect of ["chuva", "gelo", "gelo"]) sendEffect(rules, beto, effect);
  assert.deepEqual(started(run(rules, 11.9)), ["chuva"]);
  assert.deepEqual(started(run(rules, 0.2)), ["chuva", "gelo", "gelo"]);
  assert.equal(Math.round(rules.jogo.gelo.flamengo - rules.t), 10);

  removeBalls(rules);
  for (const effect of ["canhao", "brilho", "gelo"]) sendEffect(rules, ana, effect);
  assert.deepEqual(started(run(rules, 1)), ["preparado"]);
});

test("a full bar starts a turbo, and one filled meanwhile waits for its end", () => {
  const rules = newMatch();
  removeBalls(rules);
  rules.curtida(ana, 119);
  assert.deepEqual(run(rules, 1), []);
  assert.ok(rules.jogo.pressao.flamengo < 118 / 120);
  rules.curtida(ana, 5);
  assert.deepEqual(step(rules), [{ tipo: "turbo", time: "flamengo" }]);
  rules.curtida(ana, 120);
  assert.deepEqual(run(rules, 7.9), []);
  assert.deepEqual(kinds(run(rules, 0.2)), ["acabou", "turbo"]);
});

test("the idle pause clears the table and holds the clock until a fan speaks", () => {
  const rules = newMatch({ gols: 99 });
  runUntil(rules, "ocioso", 45);
  const { relogio } = rules.jogo;
  rules.curtida(ana, 5);
  rules.seguiu(ana);
  run(rules, 5);
  assert.deepEqual(
    [rules.fase, rules.mesa.bolas.length, rules.jogo.relogio],
    ["pausa", 0, relogio],
  );
  assert.deepEqual(kinds(rules.comentario(ana, "chuta")), ["comentou", "retomou", "saque"]);
});

/** Yields each step's happenings of a live with a few comments, likes and gifts a second. */
function* live(rules, seed, seconds, giftChance) {
  const random = game.sorteador(seed);
  const any = (list) => list[Math.floor(random() * list.length)];
  const effects = game.FAIXAS_EFEITO;
  for (let i = 0; i < seconds * 60; i++) {
    if (i % 30 === 0) {
      const who = viewer(`fã${Math.floor(random() * 40)}`);
      rules.comentario(who, any(["mengo", "porco", "vasco", "galo chuta"]));
      rules.curtida(who, 5);
      if (random() < giftChance) sendEffect(rules, who, any(effects));
    }
    yield rules.passo(1 / 60);
  }
}

test("the same seed and events replay the same match", () => {
  const replay = (seed) => JSON.stringify([...live(newMatch({}, seed), 5, 60, 0.2)]);
  assert.equal(replay(3), replay(3));
  assert.notEqual(replay(3), replay(4));
});

test("in hours of play no match stalls and no ball leaves the table", () => {
  for (const [seed, giftChance] of [
    [1, 0],
    [2, 0.3],
  ]) {
    const rules = newMatch({}, seed);
    const last = { chute: rules.t, fim: rules.t };
    for (const happenings of live(rules, seed, 3600, giftChance)) {
      for (const { tipo } of happenings) last[tipo] = rules.t;
      const onTable = ({ x, y }) => Math.abs(x) < 36 && Math.abs(y) < 62;
      assert.ok(rules.mesa.bolas.every(onTable), "a ball left the table");
      assert.ok(rules.t - last.chute < 45, "nobody kicks");
      assert.ok(rules.t - last.fim < 400, "the match never ends");
    }
  }
});
