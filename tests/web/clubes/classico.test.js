// The shared match-making, played through the keepy-uppy rules.
import assert from "node:assert/strict";
import { test } from "node:test";
import { kinds, ofKind, run, runUntil, viewer } from "../../support/club-games.js";
import { plain } from "../../support/scripts.js";
import { ana, beto, newMatch, newRules, sendGift } from "../embaixadinha/match.js";

const caio = viewer("caio");
const ranking = (rules, fora) => plain(rules.ranqueCitacoes(fora)).map(({ time, n }) => [time, n]);

test("a viewer counts once, for the club named last, and ties keep their order", () => {
  const rules = newRules();
  rules.comentario(ana, "timão");
  rules.comentario(beto, "vasco");
  sendGift(rules, ana, 100);
  rules.comentario(ana, "corinthians");
  assert.deepEqual(ranking(rules), [
    ["corinthians", 6],
    ["vasco", 1],
  ]);
  rules.comentario(ana, "palmeiras");
  assert.deepEqual(ranking(rules), [
    ["palmeiras", 1],
    ["vasco", 1],
  ]);
  assert.deepEqual(ranking(rules, ["palmeiras"]), [["vasco", 1]]);
});

test("a citation counts to the very end of its window and is then gone for good", () => {
  const rules = newRules();
  rules.comentario(ana, "vasco");
  rules.t = 60;
  assert.deepEqual(ranking(rules), [["vasco", 1]]);
  rules.t = 60.01;
  rules.ranqueCitacoes(["vasco"]);
  assert.equal(rules.citacoes.size, 0);
});

test("an empty warm-up says so once and starts within a second of the first citation", () => {
  const rules = newRules();
  assert.deepEqual(kinds(run(rules, 11.9)), []);
  assert.deepEqual(kinds(run(rules, 10)), ["aguardando"]);
  rules.comentario(ana, "vasco");
  assert.equal(runUntil(rules, "classico", 1.1).a, "vasco");
  assert.equal(rules.citacoes.size, 0);
});

test("a lone club gets a rival drawn by weight among the other eleven", () => {
  const cases = [
    [0, "flamengo"],
    [9.9 / 67, "flamengo"],
    [10.1 / 67, "corinthians"],
    [52.1 / 67, "internacional"],
    [0.9999, "cruzeiro"],
  ];
  for (const [draw, b] of cases) {
    const rules = newRules({}, () => draw);
    rules.comentario(ana, "grêmio");
    assert.deepEqual(runUntil(rules, "classico"), { tipo: "classico", a: "gremio", b, rodada: 1 });
  }
});

test("the winner stays and meets the most cited other club, else the beaten one again", () => {
  const cases = [
    ["vasco", "vasco", false],
    ["flamengo", "flamengo", false],
    ["boa noite", "flamengo", true],
  ];
  for (const [comment, b, revanche] of cases) {
    const { rules } = newMatch();
    rules.comentario(beto, "palmeiras");
    rules.encerrar();
    runUntil(rules, "fim");
    rules.comentario(caio, comment);
    assert.deepEqual(kinds(run(rules, 14.9)), ["intervalo"]);
    const next = { tipo: "classico", a: "palmeiras", b, rodada: 2, revanche };
    assert.deepEqual(runUntil(rules, "classico", 0.2), next);
    assert.deepEqual(plain(rules.rankingTimes()), [{ time: "palmeiras", vitorias: 1 }]);
  }
});

test("a gift's tier comes from the streamer's choice, else from the coins of the send", () => {
  const { rules } = newMatch();
  const cases = [
    [0, null],
    [9, null, "brilho"],
    [10, null, "lento"],
    [2999, null, "fogo"],
    [5000, 0, "brilho"],
    [0, 9, "show"],
  ];
  for (const [coins, chosen, effect] of cases) {
    assert.equal(sendGift(rules, ana, coins, chosen)[0]?.efeito, effect, `${coins}, ${chosen}`);
  }
});

test("the gift of a club that is not playing only adds weight to it", () => {
  const { rules, fla, pal } = newMatch();
  assert.equal(rules.comentario(caio, "vasco")[0].desafiante, true);
  const [gift] = sendGift(rules, caio, 100);
  assert.deepEqual([gift.time, gift.desafiante, gift.forma], ["vasco", true, undefined]);
  assert.deepEqual(ranking(rules), [["vasco", 6]]);
  assert.equal(fla.fila.length + pal.fila.length, 0);
  assert.equal(sendGift(newRules(), caio, 1)[0].aquecimento, true);
});

test("the gift of a viewer without a club goes to the side that is behind", () => {
  const cases = [
    [{}, "palmeiras"],
    [{ melhor: 9, seq: 9 }, "palmeiras"],
    [{ seq: 4 }, "flamengo"],
    [{ melhor: 11, seq: 0 }, "flamengo"],
  ];
  for (const [rival, time] of cases) {
    const { rules, fla, pal } = newMatch();
    Object.assign(fla, { melhor: 10, seq: 3 });
    Object.assign(pal, { melhor: 10, seq: 3 }, rival);
    const [gift] = sendGift(rules, caio, 1);
    assert.deepEqual([gift.time, gift.semTime], [time, true]);
    assert.equal(rules.jogo.lados[time].fila.length, 1);
  }
});

test("a gift beyond a full queue is announced but not queued", () => {
  const { rules, fla } = newMatch();
  const gifts = Array.from({ length: 13 }, () => sendGift(rules, ana, 1)).flat();
  assert.equal(ofKind(gifts, "presente").length, 13);
  assert.equal(fla.fila.length, 12);
});

test("a match nobody talks to pauses until a playing club is heard", () => {
  const wakers = [
    (rules) => rules.comentario(ana, "lambreta"),
    (rules) => sendGift(rules, viewer("duda"), 1),
  ];
  for (const wake of wakers) {
    const { rules } = newMatch();
    rules.curtida(ana, 10);
    rules.seguiu(ana);
    assert.deepEqual(runUntil(rules, "ocioso"), { tipo: "ocioso", a: "flamengo", b: "palmeiras" });
    assert.equal(Math.round(rules.t), 45);

    const clock = rules.jogo.relogio;
    rules.comentario(caio, "vasco");
    sendGift(rules, caio, 500);
    rules.curtida(ana, 10);
    rules.encerrar();
    assert.deepEqual(run(rules, 5), []);
    assert.deepEqual([rules.fase, rules.jogo.relogio], ["pausa", clock]);

    assert.equal(kinds(wake(rules))[1], "retomou");
    run(rules, 44);
    assert.equal(rules.fase, "jogo");
  }
});

test("a very long live forgets early bystanders but not its best players", () => {
  const { rules } = newMatch();
  for (let i = 0; i < 30; i++) rules.comentario(ana, "flamengo");
  for (let i = 0; i < 51_000; i++) rules.curtida(viewer(`v${i}`));
  rules.encerrar();
  runUntil(rules, "classico");
  assert.equal(rules.pessoas.size, 50_000);
  assert.equal(rules.rankingToques()[0].id, "ana");
});
