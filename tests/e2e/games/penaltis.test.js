/* global Cena, Jogo, Painel, Som */
import assert from "node:assert/strict";
import { test } from "node:test";
import { giftPacket, packet } from "../../support/feed.js";
import { openClubGame } from "./club-page.js";

const MARKUP = "<img src=x>";
const chat = (who, text) => packet("chat", who, { text });

/** Odds under which the next kick can only go one way. */
const SURE = {
  gol: { erro: 0, erroAlto: 0, defesaBaixo: 0, defesaAlto: 0, defesaMeio: 0 },
  defesa: { erro: 0, erroAlto: 0, meioBatedor: 1, meioGoleiro: 1, defesaMeio: 1 },
  fora: { erro: 1, erroAlto: 1, trave: 0 },
};

test("a shoot-out is played from the feed to the result board", async (t) => {
  const { page, problems, send, play, texts, draw, soundsLoaded } = await openClubGame(
    t,
    "penaltis",
  );
  await page.evaluate(() => {
    window.narrated = new Set();
    Som.falar = (momento) => window.narrated.add(momento);
    window.kicks = [];
    const aoChute = Jogo.aoChute.bind(Jogo);
    Jogo.aoChute = (ev) => {
      window.kicks.push({ ev, t: Jogo.partida.t, chegada: Cena.tempoAteOResultado(ev) });
      aoChute(ev);
    };
  });
  const narrated = (moment) => page.evaluate((moment) => window.narrated.has(moment), moment);

  async function playUntil(condition, what, ...args) {
    for (let second = 0; second < 60; second += 0.05) {
      if (await page.evaluate(condition, ...args)) return;
      await play(0.05);
    }
    throw new Error(`No ${what} within a minute`);
  }

  /** Plays until the next kicker is called and returns his card's texts. */
  async function nextKicker() {
    await playUntil(() => Jogo.partida.fase === "preparando", "kicker");
    await play(0.05);
    return texts(".batedor .topo, .batedor .nome, .batedor .extra span");
  }

  /** Plays the kick at the spot, forced to `result`, up to its ball's arrival. */
  async function kick(result, { checkWait = false } = {}) {
    await page.evaluate((odds) => Object.assign(Jogo.partida.cfg.chute, odds), SURE[result]);
    const before = await page.evaluate(() => window.kicks.length);
    await playUntil((n) => window.kicks.length > n, "kick", before);
    const { t: kicked, chegada } = await page.evaluate(() => window.kicks.at(-1));
    const reached = (at) => Jogo.partida.t >= at;
    if (checkWait) {
      await playUntil(reached, "flight", kicked + chegada - 0.08);
      assert.deepEqual(await texts(".resultado"), [], "the outcome came before the ball");
    }
    await playUntil(reached, "arrival", kicked + chegada + 0.02);
    return { chegada, shown: await texts(".resultado > *") };
  }

  await t.test("the chat picks the clubs, and prompts name them by a word that works", async () => {
    await send(chat(MARKUP, "Grêmio!"), chat("bia", "raposa"));
    await play(12.2);
    assert.deepEqual(await texts(".sigla"), ["GRE", "CRU"]);
    assert.deepEqual(await texts(".abertura p"), [
      "Comente Grêmio ou Cruzeiro pra entrar na fila e bater",
    ]);
    assert.deepEqual(await texts(".dica b"), ["Grêmio", "Cruzeiro"]);
    assert.deepEqual(await texts(".fila h2"), ["GRE 1 na fila", "CRU 1 na fila"]);
    assert.deepEqual(await texts(".historico.a li"), ["", "", "", "", ""]);
    assert.deepEqual(await texts(".meio .rotulo"), ["Disputa de pênaltis"]);
  });

  await t.test("a fan who joins sees his name at once; the kicker's corner shows", async () => {
    const card = await nextKicker();
    assert.match(card[0], /^Cobrança 1Grêmio$/);
    assert.match(card[1], /^\d+ @<img src=x>$/);
    assert.deepEqual(await texts(".fila.a li"), ["Comente Grêmio pra bater"]);
    await send(chat("caio", "vai gremio"));
    assert.deepEqual(await texts(".fila.a li, .fila.a h2"), ["GRE 1 na fila", "1@caio"]);
    await send(chat(MARKUP, "no angulo direita"));
    await play(0.05);
    assert.deepEqual(await texts(".batedor .extra span"), ["🎯 Direita alto"]);
    assert.equal(await page.$("#palco img"), null);
  });

  await t.test("the outcome waits for the ball, and a goal names its scorer", async () => {
    const { chegada, shown } = await kick("gol", { checkWait: true });
    assert.ok(Math.abs(chegada - 0.92) < 1e-9);
    assert.deepEqual(shown, ["Gol!", `@${MARKUP}`]);
    assert.deepEqual(await texts(".lado .gols, .historico.a li.gol"), ["1", "0", "✓"]);
    assert.deepEqual(await texts(".batedor"), []);
  });

  await t.test("gifts, likes and a follow arm the next kicks, and no price shows", async () => {
    await nextKicker();
    await send(giftPacket("bia", "Lion", 29999));
    assert.deepEqual(await texts(".faixa"), [`🏆 @bia preparou um GOL DE PLACA pro CRUZEIRO!`]);
    await send(giftPacket(MARKUP, "Galaxy", 1000), packet("like", "caio", { count: 120 }));
    await play(0.05);
    await draw();
    assert.deepEqual((await texts(".faixa"))[0], "🔥 A torcida do GRÊMIO tá pressionando!");
    assert.deepEqual(await texts(".pressao.acesa"), ["PRESSÃO"]);
    assert.deepEqual(await texts(".presente small"), ["🔥 Chute de fogo", "🏆 Gol de placa"]);
    await send(packet("follow", "caio"));
    assert.deepEqual((await texts(".faixa"))[0], "⭐ CHEGOU REFORÇO! @caio");
    assert.doesNotMatch((await texts("#palco"))[0], /29\.?999|1\.?000/);
    assert.deepEqual((await kick("defesa")).shown, ["Defendeu!"]);
  });

  await t.test("sure goals fly faster or slower, and a framed goal arms its keeper", async () => {
    const fire = await nextKicker();
    assert.deepEqual(fire.slice(1), [
      `${await page.evaluate(() => Jogo.partida.pessoa({ id: "caio" }).numero)} @caio`,
      `🔥 Chute de fogo · @${MARKUP}`,
      "⭐ Reforço",
    ]);
    const fast = await kick("fora", { checkWait: true });
    assert.ok(Math.abs(fast.chegada - 0.78) < 1e-9);
    assert.deepEqual(fast.shown, ["Gol!", "@caio"]);

    const framed = await nextKicker();
    assert.deepEqual(framed.slice(1), ["10 Camisa 10", "🏆 Gol de placa · @bia"]);
    const slow = await kick("fora", { checkWait: true });
    assert.ok(Math.abs(slow.chegada - 1.22) < 1e-9);
    assert.deepEqual(slow.shown, ["Golaço!", "Cruzeiro"]);

    await nextKicker();
    assert.deepEqual((await kick("gol")).shown, ["Defendeu!", "Paredão!"]);
    for (const moment of ["classico", "gol", "fogo", "placa", "defesa", "pressao", "reforco"]) {
      assert.ok(await narrated(moment), moment);
    }
  });

  await t.test("the deciding kick and sudden death are announced, with five dots", async () => {
    await playUntil(() => Jogo.partida.fase === "reacao", "reaction");
    await send(chat("caio", "gremio"), chat("bia", "cruzeiro"));
    await page.evaluate(() => {
      const { jogo } = Jogo.partida;
      const dots = (goals) => Array.from({ length: 4 }, (_, i) => i < goals);
      Object.assign(jogo, {
        vez: "cruzeiro",
        gols: { gremio: 4, cruzeiro: 3 },
        chutes: { gremio: 4, cruzeiro: 4 },
        historico: { gremio: dots(4), cruzeiro: dots(3) },
      });
      window.narrated.clear();
    });
    assert.match((await nextKicker())[0], /^Cobrança 5/);
    assert.deepEqual(await texts(".meio .rotulo"), ["Cobrança 5 de 5"]);
    await play(0.6);
    assert.deepEqual(await page.evaluate(() => [...window.narrated]), ["decisiva"]);
    await kick("fora");
    await nextKicker();
    await kick("gol");

    assert.match((await nextKicker())[0], /^Morte súbita/);
    assert.deepEqual(await texts(".decisivo .rotulo"), ["Morte súbita"]);
    await play(0.4);
    assert.ok(await narrated("mortesubita"));
    await kick("gol");
    assert.deepEqual(await texts(".historico.a li"), ["✓", "✓", "✓", "✕", "✓"]);
    await nextKicker();
    await kick("fora");
    assert.deepEqual(await texts(".historico.b li"), ["✓", "✓", "✕", "✓", "✕"]);
  });

  await t.test("the result board ranks the live's scorers and names the next match", async () => {
    await playUntil(() => !document.querySelector(".ranking").hidden, "result board");
    assert.deepEqual(await texts(".ranking h1, .campeao"), ["Fim de disputa", "🏆 Grêmio 5 × 4"]);
    assert.deepEqual((await texts(".faixa"))[0], "🏆 GRÊMIO VENCE A DISPUTA!");
    const scorers = await texts(".ranking section:first-of-type .nome");
    assert.deepEqual(scorers, [`@${MARKUP}`, "@caio", "@bia"]);
    assert.match((await texts(".proxima"))[0], /^Próximo clássico: GRE × CRU em \d+/);
    assert.ok(await narrated("campeao"));
  });

  await t.test("the panel holds the kicks to 1 to 10 and the preparation to 1.5 s", async () => {
    const read = (field, typed) =>
      page.evaluate(
        (field, typed) => {
          Painel.form.elements[field].value = typed;
          const lido = Painel.ler();
          return field === "cobrancas" ? lido.cobrancas : lido.tempos.prepara;
        },
        field,
        typed,
      );
    const kicks = [await read("cobrancas", "0"), await read("cobrancas", "2.6")];
    kicks.push(await read("cobrancas", "99"));
    assert.deepEqual(kicks, [1, 3, 10]);
    assert.equal(await read("tempos.prepara", "1"), 1.5);
  });

  await soundsLoaded(15 + 61);
  assert.deepEqual(problems, []);
});
