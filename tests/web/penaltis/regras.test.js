import assert from "node:assert/strict";
import { test } from "node:test";
import { kinds, ofKind, run, runUntil, viewer } from "../../support/club-games.js";
import { plain } from "../../support/scripts.js";
import {
  ana,
  beto,
  caio,
  comment,
  game,
  gift,
  kick,
  kickWith,
  kicks,
  newMatch,
  newRules,
} from "./match.js";

const called = (rules) => runUntil(rules, "batedor");
const shooter = ({ batedor }) => batedor.nome;

test("corner words: the first of each table counts, and a chip shot goes high", () => {
  const cases = [
    ["cavadinha", { col: 0, lin: 1, cavadinha: true }],
    ["esquerda alto", { col: -1, lin: 1, cavadinha: false }],
    ["gaveta", { col: null, lin: 1, cavadinha: false }],
    ["Bate no ÂNGULO, na direita!", { col: 1, lin: 1, cavadinha: false }],
    ["rasteiro esquerda meio baixo alto", { col: -1, lin: 0, cavadinha: false }],
    ["esquerda cavadinha", { col: -1, lin: 1, cavadinha: true }],
    ["panenka rasteira", { col: 0, lin: 1, cavadinha: true }],
    ["esquerdinha altona", null],
    ["constructor", null],
    ["", null],
  ];
  for (const [text, corner] of cases) assert.deepEqual(plain(game.lerCanto(text)), corner, text);
});

test("a viewer's shirt number follows from the id alone", () => {
  assert.equal(game.numeroDe("abc"), 15);
  const numbers = Array.from({ length: 2000 }, (_, i) => game.numeroDe(`fã ${i} 🔥`));
  assert.ok(numbers.every((n) => Number.isInteger(n) && n >= 2 && n <= 99));
  assert.equal(new Set(numbers).size, 98);

  const rules = newRules();
  rules.comentario({ id: "abc", nome: "Zé" }, "vasco");
  rules.comentario({ id: "abc", nome: "Zé" }, "galo");
  assert.equal(rules.pessoa({ id: "abc" }).numero, 15);
});

test("the shoot-out is decided when a club can no longer catch up, or in sudden death", () => {
  const cases = [
    [[3, 0, 3, 3], true],
    [[3, 1, 3, 3], false],
    [[2, 0, 3, 2], false],
    [[5, 3, 5, 4], true],
    [[3, 0, 2, 2], false],
    [[4, 4, 5, 5], false],
    [[5, 4, 5, 5], true],
    [[5, 4, 6, 5], false],
    [[5, 4, 6, 6], true],
    [[6, 6, 7, 7], false],
  ];
  for (const [args, decided] of cases) assert.equal(game.decidida(...args, 5), decided, `${args}`);
});

test("3 × 0 after three kicks each ends the shoot-out", () => {
  const rules = newMatch();
  kicks(rules, "gol fora gol fora gol");
  const last = kick(rules, "fora");
  assert.deepEqual(last.historico, {
    flamengo: [true, true, true],
    palmeiras: [false, false, false],
  });
  const rest = run(rules, 4.2);
  assert.deepEqual(kinds(rest), ["fim"]);
  assert.deepEqual(ofKind(rest, "fim")[0], {
    tipo: "fim",
    vencedor: "flamengo",
    perdedor: "palmeiras",
    gols: { flamengo: 3, palmeiras: 0 },
    rodada: 1,
  });
  assert.deepEqual(plain(rules.rankingTimes()), [{ time: "flamengo", vitorias: 1 }]);
});

test("4 × 4 after five each goes to sudden death, where one goal in a pair decides", () => {
  const rules = newMatch();
  kicks(rules, "gol gol gol gol gol gol gol gol fora trave");
  const sixth = called(rules);
  assert.deepEqual([sixth.time, sixth.numeroCobranca, sixth.morteSubita], ["flamengo", 6, true]);
  kick(rules, "defesa");
  assert.equal(called(rules).morteSubita, true);
  kicks(rules, "defesa gol gol gol");
  assert.equal(rules.jogo.vencedor, null);
  kick(rules, "fora");
  assert.deepEqual(runUntil(rules, "fim").gols, { flamengo: 6, palmeiras: 5 });
  assert.equal(rules.jogo.vencedor, "flamengo");
});

test("queued fans kick in turn, and an empty queue sends bots numbered 10, 9, 7, 11, 8", () => {
  const rules = newMatch();
  assert.deepEqual(plain(rules.jogo.batedor), {
    id: "ana",
    nome: "ana",
    numero: game.numeroDe("ana"),
    canto: null,
    bot: false,
    craque: false,
  });
  const takers = [];
  for (let i = 0; i < 12; i++) {
    takers.push(kick(rules, "gol"));
    if (i < 11) called(rules);
  }
  assert.deepEqual(takers.map(shooter), [
    "ana",
    "beto",
    ...["Camisa 10", "Camisa 10", "Camisa 9", "Camisa 9", "Camisa 7", "Camisa 7"],
    ...["Camisa 11", "Camisa 11", "Camisa 8", "Camisa 8"],
  ]);
  assert.equal(called(rules).batedor.nome, "Camisa 10");
  const scorers = plain(rules.rankingArtilheiros()).map(({ id, gols }) => [id, gols]);
  assert.deepEqual(scorers, [
    ["ana", 1],
    ["beto", 1],
  ]);
});

test("a club's own shirt numbers replace the bots' list", () => {
  const rules = newRules({ ociosidade: 3600, times: [{ numeros: [99, 98] }] });
  rules.comentario(beto, "palmeiras");
  rules.comentario(ana, "palmeiras");
  rules.comentario(caio, "flamengo");
  runUntil(rules, "batedor");
  assert.equal(rules.jogo.a, "palmeiras");
  const numbers = [];
  for (let i = 0; i < 9; i++) {
    kick(rules, "gol");
    const { time, batedor } = called(rules);
    if (time === "flamengo" && batedor.bot) numbers.push(batedor.numero);
  }
  assert.deepEqual(numbers, [99, 98, 99, 98]);
});

test("a fan who names his club mid-kick joins the end; the kicker may change his aim", () => {
  const rules = newMatch();
  const late = comment(rules, caio, "mengão esquerda");
  assert.deepEqual(late[0], {
    tipo: "comentou",
    id: "caio",
    nome: "caio",
    time: "flamengo",
    canto: { col: -1, lin: null, cavadinha: false },
    fila: 1,
    desafiante: false,
    entrou: true,
  });
  assert.equal(comment(rules, caio, "fla alto")[0].fila, 1);
  assert.deepEqual(plain(rules.jogo.filas.flamengo[0].canto), {
    col: null,
    lin: 1,
    cavadinha: false,
  });

  const changed = comment(rules, ana, "direita");
  assert.deepEqual([changed[0].fila, changed[0].entrou], [0, undefined]);
  assert.deepEqual(kick(rules, "gol").alvo.col, 1);
  assert.equal(comment(rules, ana, "flamengo esquerda")[0].fila, 0);
  assert.equal(rules.jogo.filas.flamengo.length, 1);

  called(rules);
  assert.deepEqual(comment(rules, ana, "fla")[0].fila, 2);
  assert.deepEqual(comment(rules, ana, "vasco")[0].desafiante, true);
  assert.deepEqual(
    plain(rules.jogo.filas.flamengo).map(({ id }) => id),
    ["caio"],
  );
});

test("a corner is only heard from a fan with a club, and other words do nothing", () => {
  const rules = newMatch();
  assert.deepEqual(comment(rules, viewer("zé"), "direita"), []);
  assert.deepEqual(comment(rules, ana, "que frango kkk"), []);
  const [own] = comment(rules, viewer("dora"), "vasco meio");
  assert.deepEqual([own.canto, own.fila, own.desafiante], [null, null, true]);
});

test("a chip shot beats any keeper short of a sure save, and only a miss stops it", () => {
  const results = new Set();
  const random = game.sorteador(5);
  let leftSaves = 0;
  for (let i = 0; i < 4000; i++) {
    const chip = game.baterPenalti(
      { canto: game.lerCanto("cavadinha") },
      game.PENALTIS_PRESETS.brasileirao.chute,
      random,
    );
    assert.notEqual(chip.mergulho.col, 0);
    assert.deepEqual(plain(chip.alvo), { col: 0, lin: 1 });
    results.add(chip.resultado);
    const left = game.baterPenalti(
      { canto: game.lerCanto("esquerda cavadinha") },
      game.PENALTIS_PRESETS.brasileirao.chute,
      random,
    );
    if (left.mergulho.col === -1) leftSaves++;
  }
  assert.deepEqual([...results].sort(), ["fora", "gol", "trave"]);
  assert.ok(Math.abs(leftSaves / 4000 - 0.5) < 0.03, `${leftSaves}`);
});

test("fire and a framed goal score through sure saves, and a framed goal arms its keeper", () => {
  const rules = newMatch();
  // A gift rides on the club's next kick, not on the one already called.
  gift(rules, ana, "fogo");
  assert.equal(kick(rules, "fora").efeito, null);
  called(rules);
  const [framed] = gift(rules, beto, "placa");
  assert.deepEqual([framed.time, framed.efeito], ["palmeiras", "placa"]);
  assert.equal(rules.jogo.paredao.palmeiras, 1);
  kick(rules, "fora");

  assert.equal(called(rules).efeito.efeito, "fogo");
  const fire = kick(rules, "fora");
  assert.deepEqual([fire.resultado, fire.paredao, fire.mergulho.lin], ["gol", false, 0]);
  assert.notEqual(fire.mergulho.col, 0);
  if (fire.alvo.col) assert.equal(fire.mergulho.col, -fire.alvo.col);
  assert.equal(rules.jogo.paredao.palmeiras, 1);
  called(rules);
  assert.deepEqual([kick(rules, "defesa").resultado], ["gol"]);
  called(rules);
  const wall = kick(rules, "gol");
  assert.deepEqual([wall.resultado, wall.paredao], ["defesa", true]);
  assert.deepEqual(plain(wall.mergulho), plain(wall.alvo));
  assert.equal(rules.jogo.paredao.palmeiras, 0);
  assert.deepEqual(wall.historico, { flamengo: [false, true, false], palmeiras: [false, true] });
});

test("a framed goal makes the reaction wait for its replay", () => {
  const rules = newMatch();
  gift(rules, beto, "placa");
  kick(rules, "gol");
  called(rules);
  assert.deepEqual([kick(rules, "fora").resultado], ["gol"]);
  const kicked = rules.t;
  called(rules);
  assert.ok(Math.abs(rules.t - kicked - (1.3 + 2.8 + 3.2)) < 0.05);
});

test("a goalkeeper's blunder is never saved, except by a sure save", () => {
  const rules = newMatch();
  /** Flamengo's next kick, with palmeiras' scoring in between. */
  const blunderNext = () => {
    gift(rules, ana, "frango");
    if (rules.fase === "preparando") kick(rules, "gol");
    else called(rules);
    kick(rules, "gol");
    assert.equal(called(rules).efeito.efeito, "frango");
  };
  blunderNext();
  const blunder = kick(rules, "defesa");
  assert.deepEqual([blunder.resultado, blunder.frango], ["gol", true]);
  blunderNext();
  rules.jogo.paredao.palmeiras = 1;
  const walled = kick(rules, "gol");
  assert.deepEqual([walled.resultado, walled.frango, walled.paredao], ["defesa", true, true]);
  blunderNext();
  assert.equal(kickWith(rules, { erro: 1, erroAlto: 1, trave: 0 }).resultado, "fora");
});

test("a bend gift puts its fan first in the queue; without a club it only joins the effects", () => {
  const rules = newMatch();
  for (const name of ["caio", "dora", "edu"]) rules.comentario(viewer(name), "flamengo");
  const [jump] = gift(rules, viewer("edu"), "curva");
  assert.equal(jump.furouFila, true);
  const [fresh] = gift(rules, viewer("fabi"), "curva");
  assert.deepEqual([fresh.time, fresh.semTime, fresh.furouFila], ["flamengo", true, undefined]);
  rules.comentario(viewer("gil"), "mengo");
  assert.equal(gift(rules, ana, "curva")[0].furouFila, undefined);
  rules.comentario(viewer("hugo"), "porco");
  gift(rules, viewer("hugo"), "curva");
  const queues = plain(rules.jogo.filas);
  assert.deepEqual(
    queues.flamengo.map(({ id }) => id),
    ["edu", "caio", "dora", "gil"],
  );
  assert.deepEqual(
    queues.palmeiras.map(({ id }) => id),
    ["hugo", "beto"],
  );
  assert.deepEqual(
    plain(rules.jogo.efeitos.flamengo).map(({ efeito, de }) => `${efeito} ${de}`),
    ["curva edu", "curva fabi", "curva ana"],
  );
});

test("a follow makes the next own kick sure to be on target, and is used when called", () => {
  const rules = newMatch();
  rules.seguiu(beto);
  kick(rules, "gol");
  assert.equal(called(rules).batedor.craque, true);
  assert.equal(rules.pessoa(beto).craque, false);
  const noSave = { defesaBaixo: 0, defesaAlto: 0, defesaMeio: 0 };
  assert.equal(kickWith(rules, { erro: 1, erroAlto: 1, ...noSave }).resultado, "gol");
  called(rules);
  assert.equal(kickWith(rules, { erro: 1, erroAlto: 1, trave: 0 }).resultado, "fora");

  const random = game.sorteador(9);
  const odds = game.PENALTIS_PRESETS.brasileirao.chute;
  const saves = (craque) => {
    let n = 0;
    for (let i = 0; i < 40000; i++) {
      const canto = { col: 1, lin: 0 };
      const { resultado, mergulho } = game.baterPenalti({ canto, craque }, odds, random);
      if (craque) assert.notEqual(resultado, "fora");
      if (mergulho.col === 1 && resultado === "defesa") n++;
    }
    return n;
  };
  const ratio = saves(true) / saves(false);
  assert.ok(Math.abs(ratio - 0.75 / 0.91) < 0.04, `${ratio}`);
});

test("120 likes fill the bar; the next kick unsettles the keeper and empties it", () => {
  const rules = newMatch();
  assert.deepEqual(plain(rules.curtida(viewer("zé"), 500)), []);
  assert.deepEqual(plain(rules.curtida(beto, 60)), [
    { tipo: "curtiu", id: "beto", nome: "beto", time: "palmeiras", pressao: 0.5 },
  ]);
  assert.deepEqual(kinds(rules.curtida(ana, 119)), ["curtiu"]);
  assert.deepEqual(ofKind(rules.curtida(ana, 1), "pressaoCheia"), [
    { tipo: "pressaoCheia", time: "flamengo", nome: "ana" },
  ]);
  assert.deepEqual(kinds(rules.curtida(ana, 1)), ["curtiu"]);
  run(rules, 1);
  assert.equal(rules.jogo.pressao.flamengo, 1);
  assert.ok(rules.jogo.pressao.palmeiras < 0.5);
  const nervous = kick(rules, "fora");
  assert.deepEqual([nervous.nervoso, rules.jogo.pressao.flamengo], [true, 0]);

  const likeByLike = newMatch();
  const filled = [];
  for (let i = 0; i < 120; i++) filled.push(...ofKind(likeByLike.curtida(beto), "pressaoCheia"));
  assert.equal(filled.length, 1);
});

test("with both queues empty and nobody talking, the next kicker waits for a fan", () => {
  const rules = newMatch({ ociosidade: 45 });
  const idle = [];
  for (let i = 0; i < 10 && !idle.length; i++) {
    kick(rules, "gol");
    idle.push(...ofKind(run(rules, 4.2), "ocioso"));
  }
  assert.deepEqual(idle, [{ tipo: "ocioso", a: "flamengo", b: "palmeiras" }]);
  assert.ok(rules.t - rules.ultimoReal > 45);
  const turn = rules.jogo.vez;
  rules.curtida(ana, 50);
  rules.seguiu(ana);
  rules.compartilhou(ana);
  rules.comentario(viewer("dora"), "vasco");
  assert.deepEqual(run(rules, 60), []);
  assert.equal(rules.fase, "pausa");
  const back = comment(rules, beto, "verdão");
  assert.deepEqual(kinds(back), ["comentou", "retomou", "batedor"]);
  assert.equal(back[2].time, turn);
});

test("a gift that reaches a playing club resumes a pause", () => {
  const rules = newMatch({ ociosidade: 10 });
  runUntil(rules, "ocioso", 60);
  assert.deepEqual(kinds(gift(rules, viewer("zé"), "brilho")), ["presente", "retomou", "batedor"]);
  const challenger = newMatch({ ociosidade: 10 });
  runUntil(challenger, "ocioso", 60);
  challenger.comentario(caio, "vasco");
  assert.deepEqual(kinds(gift(challenger, caio, "placa")), ["presente"]);
  assert.equal(challenger.fase, "pausa");
});

test("the test end gives the leader the win, club a at a draw, after a kick under way", () => {
  const rules = newMatch();
  assert.deepEqual(plain(newRules().encerrar()), []);
  assert.deepEqual(plain(rules.encerrar()), []);
  assert.deepEqual(runUntil(rules, "fim").gols, { flamengo: 1, palmeiras: 0 });
  assert.deepEqual(plain(rules.encerrar()), []);

  const midKick = newMatch();
  kick(midKick, "gol");
  called(midKick);
  kick(midKick, "gol");
  called(midKick);
  kick(midKick, "fora");
  midKick.encerrar();
  assert.equal(midKick.fase, "chute");
  assert.deepEqual(kinds(run(midKick, 1.3 + 2.8 - 0.05)), []);
  assert.equal(runUntil(midKick, "fim", 0.1).vencedor, "flamengo");
});

test("the winner stays, and the kicking queues start afresh from the citations", () => {
  const rules = newMatch();
  rules.encerrar();
  runUntil(rules, "fim");
  rules.comentario(caio, "vasco");
  rules.comentario(viewer("dora"), "mengo");
  gift(rules, beto, "fogo");
  const next = runUntil(rules, "classico");
  assert.deepEqual(next, {
    tipo: "classico",
    a: "flamengo",
    b: "vasco",
    rodada: 2,
    revanche: false,
  });
  assert.deepEqual(plain(rules.jogo.filas), {
    flamengo: [{ id: "dora", nome: "dora", numero: game.numeroDe("dora"), canto: null }],
    vasco: [{ id: "caio", nome: "caio", numero: game.numeroDe("caio"), canto: null }],
  });
  assert.deepEqual(plain(rules.jogo.efeitos), { flamengo: [], vasco: [] });
  assert.equal(called(rules).batedor.nome, "dora");
});

/**
 * Plays a busy live for some minutes with seeded viewers: comments for both clubs and others,
 * corner requests, likes, follows and gifts. Yields each frame's happenings.
 */
function* live(rules, seed, minutes, { giftChance = 0.1, commentChance = 0.5 } = {}) {
  const random = game.sorteador(seed);
  const any = (list) => list[Math.floor(random() * list.length)];
  const texts = ["mengo", "porco", "vasco esquerda", "fla direita alto", "verdao", "cavadinha"];
  for (let frame = 0; frame < minutes * 3600; frame++) {
    if (frame % 60 === 0 && random() < commentChance) {
      const who = viewer(`fã${Math.floor(random() * 60)}`);
      rules.comentario(who, any(texts));
      if (random() < 0.1) rules.curtida(who, any([5, 30, 120]));
      if (random() < 0.02) rules.seguiu(who);
      if (random() < giftChance) gift(rules, who, any(game.EFEITOS));
    }
    yield rules.passo(1 / 60);
  }
}

test("the same seed and events replay the same shoot-outs", () => {
  const replay = (seed) => JSON.stringify([...live(newMatch({}, game.sorteador(seed)), 5, 10)]);
  assert.equal(replay(3), replay(3));
  assert.notEqual(replay(3), replay(4));
});

test("in hours of play no shoot-out stalls, and ordinary kicks go as the odds say", () => {
  const tally = { gol: 0, defesa: 0, trave: 0, fora: 0 };
  for (const [seed, options] of [
    [1, { giftChance: 0 }],
    [2, { giftChance: 0.3 }],
    [3, { commentChance: 0.02 }],
  ]) {
    const rules = newMatch({ ociosidade: 45 }, game.sorteador(seed));
    const last = { chute: rules.t, fim: rules.t };
    for (const happenings of live(rules, seed, 240, options)) {
      for (const ev of happenings) {
        last[ev.tipo] = rules.t;
        const ordinary = !ev.efeito && !ev.nervoso && !ev.paredao && !ev.batedor?.craque;
        if (ev.tipo === "chute" && ordinary && !ev.batedor.canto) tally[ev.resultado]++;
      }
      if (rules.fase === "pausa") last.chute = last.fim = rules.t;
      assert.ok(rules.t - last.chute < 30, "nobody kicks");
      assert.ok(rules.t - last.fim < 600, "the shoot-out never ends");
    }
  }
  const kicked = Object.values(tally).reduce((sum, n) => sum + n, 0);
  const rate = (result) => tally[result] / kicked;
  assert.ok(kicked > 2000, `${kicked} ordinary kicks`);
  const expected = { gol: 0.665, defesa: 0.221, trave: 0.0515, fora: 0.1145 - 0.0515 };
  for (const [result, chance] of Object.entries(expected)) {
    const margin = 4 * Math.sqrt((chance * (1 - chance)) / kicked);
    assert.ok(Math.abs(rate(result) - chance) < margin, `${result}: ${rate(result)}`);
  }
});

test("ordinary kicks by the hundred thousand land on the odds of the table", () => {
  const random = game.sorteador(11);
  const odds = game.PENALTIS_PRESETS.brasileirao.chute;
  const tally = { gol: 0, defesa: 0, trave: 0, fora: 0 };
  const n = 200_000;
  for (let i = 0; i < n; i++) tally[game.baterPenalti({}, odds, random).resultado]++;
  const expected = { gol: 0.665, defesa: 0.221, trave: 0.0515, fora: 0.063 };
  for (const [result, chance] of Object.entries(expected)) {
    assert.ok(Math.abs(tally[result] / n - chance) < 0.004, `${result}: ${tally[result] / n}`);
  }
});
