import assert from "node:assert/strict";
import { test } from "node:test";
import { giftPacket, packet } from "../../support/feed.js";
import { loadScripts, plain } from "../../support/scripts.js";

const SHARED = ["candidatos", "lados", "placar", "pacotes"].map((name) => `comum/eleicao/${name}`);
const { CANDIDATOS, URNA_PRESETS, Urna } = loadScripts(
  ["comum/live", ...SHARED, "urna/preset", "urna/regras"].map((name) => `jogos_web/${name}.js`),
);

const newVote = (extra) => new Urna({ ...URNA_PRESETS["vermelho-verde"], ...extra }, CANDIDATOS);
const gift = (vote, side, coins, user = `fan${side}`) =>
  plain(vote.receber(giftPacket(user, ["Rose", "White Rose"][side], coins)));

test("a mass vote goes by the streamer's choice for the gift, else by its coins", () => {
  const cases = [
    [99, null, false],
    [100, null, true],
    [100, 0, false],
    [1, 1, true],
  ];
  for (const [coins, choice, mass] of cases) {
    const [{ massa, votos }] = gift(newVote({ faixa: () => choice }), 0, coins);
    assert.deepEqual([massa, votos], [mass, coins]);
  }
  const comment = newVote({ massa: 1 }).receber(packet("chat", "ana", { text: "1" }));
  assert.equal(comment.at(-1).massa, false);
});

test("free votes count within their limits and stay out of the ranking", () => {
  const vote = newVote();
  for (const second of [0, 4, 8, 14, 20]) {
    vote.receber({ ...packet("chat", "ana", { text: "1" }), agora: second * 1000 });
  }
  for (const type of ["like", "follow", "share"]) vote.receber(packet(type, "bia", { count: 25 }));
  assert.deepEqual(plain([vote.votos, vote.top(0), vote.top(1)]), [[3, 2], [], []]);
});

test("a lead change is announced from the minimum total on, and never after a mere tie", () => {
  const vote = newVote();
  const turns = ([side, coins]) => gift(vote, side, coins).some(({ tipo }) => tipo === "virada");
  const gifts = [
    [0, 5],
    [1, 10],
    [0, 15],
    [1, 10],
    [0, 1],
    [1, 2],
  ];
  assert.deepEqual(gifts.map(turns), [false, false, true, false, false, true]);
});

test("an empty round restarts, and a tie stands after three overtimes with no point", () => {
  const vote = newVote();
  assert.equal(vote.fimDoTempo(0), "recomecar");
  gift(vote, 0, 10);
  gift(vote, 1, 10);
  assert.deepEqual(
    [2, 3].map((used) => vote.fimDoTempo(used)),
    ["prorrogar", "encerrar"],
  );
  const { vencedor, mvp, serie } = plain(vote.encerrar());
  assert.deepEqual([vencedor, mvp, serie], [-1, null, [0, 0]]);
});

test("a result names the winner's top donor, and a held gift outlives the round", () => {
  const vote = newVote();
  gift(vote, 0, 40, "rica");
  gift(vote, 1, 30, "ana");
  gift(vote, 1, 30, "bia");
  vote.receber(giftPacket("caio", "Corgi", 299, 2));
  const result = vote.encerrar();
  vote.novaRodada();
  vote.receber(packet("chat", "caio", { text: "1" }));
  assert.deepEqual(plain({ ...result, mvp: result.mvp.id }), {
    vencedor: 1,
    votos: [40, 60],
    porcentagens: [40, 60],
    mvp: "ana",
    numero: 1,
    serie: [0, 1],
  });
  assert.deepEqual(plain([vote.numero, vote.votos, vote.top(0)[0].votos]), [2, [599, 0], 598]);
});
