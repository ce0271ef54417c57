import assert from "node:assert/strict";
import { test } from "node:test";
import { plain } from "../../support/scripts.js";
import { game } from "../embaixadinha/match.js";

const { TIMES, reconhecerTime, uniformes, camisasParecidas } = game;

test("a comment names the club whose alias comes first, as a whole word", () => {
  const cases = [
    ["Vai São Paulo!", "saopaulo"],
    ["MENGÃO e galo", "flamengo"],
    ["galo🔥mengo", "atletico"],
    ["fla flu", "flamengo"],
    ...["sao", "flamenguista", "tricolor", "constructor", "", null].map((text) => [text]),
  ];
  for (const [text, id] of cases) assert.equal(reconhecerTime(TIMES, text)?.id, id, text);
});

test("at the same place the longer alias wins, then the earlier club", () => {
  const clubs = [["sao", "!"], ["São Paulo"], ["sao paulo"]].map((apelidos, id) => ({
    id,
    apelidos,
  }));
  assert.equal(reconhecerTime(clubs, "sao paulo").id, 1);
  assert.equal(reconhecerTime(clubs, "!"), null);
});

test("the name that a prompt shows is a word that names that club", () => {
  for (const club of TIMES) assert.equal(reconhecerTime(TIMES, club.nome)?.id, club.id);
});

test("in the fifteen pairs that clash the second club changes, and no match looks alike", () => {
  let clashes = 0;
  for (const a of TIMES) {
    for (const b of TIMES.filter((other) => other !== a)) {
      const [home, away] = uniformes(a, b);
      assert.equal(home.cor, a.cor);
      assert.ok(!camisasParecidas(home, away), `${a.id} × ${b.id}`);
      if (away.cor === b.cor) continue;
      assert.deepEqual(plain(away), plain(b.reserva));
      clashes++;
    }
  }
  assert.equal(clashes, 2 * 15);
});

test("the first club changes when the second has no kit that helps", () => {
  const [flamengo] = TIMES;
  const [home, away] = uniformes(flamengo, { ...flamengo, reserva: undefined });
  assert.deepEqual([home.cor, away.cor], [flamengo.reserva.cor, flamengo.cor]);
});
