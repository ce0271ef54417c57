import assert from "node:assert/strict";
import { test } from "node:test";
import { loadScripts, plain } from "../../support/scripts.js";

const { CANDIDATOS, Doadores, Lados, Placar, hashTexto } = loadScripts(
  ["candidatos", "lados", "placar"].map((name) => `jogos_web/comum/eleicao/${name}.js`),
);

const RULES = {
  comentario: { pontos: 1, intervalo: 5, teto: 3 },
  curtida: { cada: 25, pontos: 1, intervalo: 5, teto: 3 },
  seguiu: { pontos: 1 },
};
const newSides = (rules = RULES) => new Lados(CANDIDATOS, rules);
const brief = (happenings) => plain(happenings).map(({ tipo, lado }) => `${tipo} ${lado}`);
const level = () => 0;

test("only a whole message, or one word repeated, chooses a side", () => {
  const cases = [
    ["1 1 1", ["escolha 0", "entrada 0"]],
    [" VÊRDE!! ", ["escolha 1", "entrada 1"]],
    ["Rosa  Branca!", ["comentouPresente 1", "escolha 1", "entrada 1"]],
    ["rosa", ["comentouPresente 0", "escolha 0", "entrada 0"]],
    ...["1 2", "vai 1", "🔥", "", null].map((texto) => [texto, []]),
  ];
  for (const [texto, expected] of cases) {
    assert.deepEqual(brief(newSides().comentario({ id: "ana", texto })), expected, texto);
  }
});

test("gifts without a side are held, and released once by the first choice", () => {
  const sides = newSides();
  const id = "__proto__";
  sides.presente({ id, presente: "Corgi", moedas: 100, faixa: 1 });
  sides.presente({ id, presente: "Galaxy", moedas: 20, quantidade: 2, faixa: 0 });
  const [held] = sides.presente({ id, presente: "Corgi", moedas: 100 });
  assert.deepEqual([held.tipo, held.pontos], ["pendente", 220]);

  const happenings = sides.comentario({ id, texto: "2" });
  assert.deepEqual(brief(happenings), ["escolha 1", "entrada 1", "entrada 1"]);
  const { pontos, presente, quantidade, liberado, faixa } = happenings[1];
  assert.deepEqual(
    [pontos, presente, quantidade, liberado, faixa],
    [220, "Corgi, Galaxy", 4, true, 1],
  );

  assert.deepEqual(brief(sides.presente({ id, presente: "Corgi", moedas: 5 })), ["entrada 1"]);
  assert.deepEqual(brief(sides.presente({ id, presente: "rose", moedas: 1 })), ["entrada 0"]);
  assert.deepEqual([sides.torcida(0), sides.torcida(1)], [1, 0]);
  assert.deepEqual(brief(sides.presente({ id, presente: "Rose", moedas: 0 })), []);
});

test("comments count within an interval and a cap, and a new round lifts only the cap", () => {
  const sides = newSides();
  const counts = (second) =>
    brief(sides.comentario({ id: "ana", texto: "1", agora: second * 1000 })).includes("entrada 0");
  assert.deepEqual([0, 2, 6, 12, 18].filter(counts), [0, 6, 12]);
  sides.novaRodada();
  assert.deepEqual([16, 19].filter(counts), [19]);
  assert.deepEqual(brief(newSides({}).comentario({ id: "ana", texto: "1" })), ["escolha 0"]);
});

test("likes make one pack at a time, and a refused pack is kept", () => {
  const sides = newSides();
  const like = ([curtidas, agora]) => sides.curtida({ id: "ana", curtidas, agora }, level).length;
  const likes = [
    [24, 0],
    [1, 0],
    [600, 1000],
    [1, 5000],
    [24, 20_000],
  ];
  assert.deepEqual(likes.map(like), [0, 1, 0, 1, 0]);
});

test("a follow counts once in a live, for the side with fewer fans or else fewer points", () => {
  const sides = newSides();
  const follow = (id, score = level) => brief(sides.seguiu({ id }, score));
  assert.deepEqual([follow("a"), follow("b")], [["entrada 0"], ["entrada 1"]]);
  assert.deepEqual(
    follow("c", (side) => [9, 2][side]),
    ["entrada 1"],
  );
  sides.novaRodada();
  assert.deepEqual(follow("a"), []);
});

test("a simulated viewer has a fixed side, unless the game leaves it to the rules", () => {
  assert.deepEqual(["abc", "mock1"].map(hashTexto), [96354, 104069095]);
  const sides = newSides();
  sides.ladoSimulado = (id) => (id === "teste1" ? -1 : hashTexto(id) % 2);
  const rose = (id) => brief(sides.presente({ id, presente: "Rose", moedas: 1 }));
  assert.deepEqual([rose("mock1"), rose("teste1")], [["entrada 1"], ["entrada 0"]]);
  assert.deepEqual(brief(sides.comentario({ id: "mock0", texto: "oi" })), [
    "escolha 0",
    "entrada 0",
  ]);
});

test("shares stay between 1 and 99 while both sides have points", () => {
  const shares = [
    [0, 0],
    [5, 0],
    [999, 1],
    [1, 2],
  ].map(Placar.porcentagens);
  assert.deepEqual(plain(shares).map(String), ["50,50", "100,0", "99,1", "33,67"]);
});

test("donors rank by their sum, the earlier one first, and keep their last picture", () => {
  const donors = new Doadores("votos");
  const gifts = [
    ["a", 1, "a.png"],
    ["b", 5],
    ["c", 9],
    ["d", 5],
    ["a", 4],
  ];
  gifts.forEach(([id, coins, avatar = null], time) => donors.somar({ id, avatar }, coins, time));
  const top = plain(donors.top(3)).map(({ id, votos, avatar }) => `${id} ${votos} ${avatar}`);
  assert.deepEqual(top, ["c 9 null", "a 5 a.png", "b 5 null"]);
});
