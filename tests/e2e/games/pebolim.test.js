/* global Cena, Jogo, Painel, Som */
import assert from "node:assert/strict";
import { test } from "node:test";
import { giftPacket, packet } from "../../support/feed.js";
import { openClubGame, previewScenes } from "./club-page.js";

const MARKUP = "<img src=x>";
const chat = (who, text) => packet("chat", who, { text });

test("a match is played from the feed to the result board", async (t) => {
  const { page, problems, send, play, texts, draw, soundsLoaded } = await openClubGame(
    t,
    "pebolim",
  );
  await page.evaluate(() => {
    window.narrated = new Set();
    Som.falar = (momento) => window.narrated.add(momento);
  });
  const narrated = (moment) => page.evaluate((moment) => window.narrated.has(moment), moment);

  /** Sets the score, then rolls the ball into the far goal off the foot of side a's number 9. */
  async function scoreFrom(gremio, cruzeiro) {
    await page.evaluate(
      (gols) => {
        const { jogo, mesa } = Jogo.partida;
        jogo.gols = gols;
        Object.assign(mesa.bolas[0], { x: 0, y: 59.5, vx: 0, vy: 100, toque: { a: 9, b: null } });
      },
      { gremio, cruzeiro },
    );
    await play(0.1);
  }

  await t.test("the chat picks the clubs, and prompts name them by a word that works", async () => {
    await send(chat(MARKUP, "Grêmio!"), chat("bia", "raposa"));
    await play(12.2);
    assert.deepEqual(await texts(".sigla"), ["GRE", "CRU"]);
    assert.deepEqual(await texts(".abertura p"), [
      "Comente Grêmio ou Cruzeiro e vire um boneco em campo",
    ]);
    assert.deepEqual(await texts(".dica b"), ["Grêmio", "Cruzeiro"]);
  });

  await t.test("labels wear the kits, and the lights the clubs' own colours", async () => {
    await send(packet("follow", "bia"));
    await play(0.1);
    assert.deepEqual(await texts(".dono:not(.livre)"), [`@${MARKUP}`, "⭐ @bia"]);
    assert.equal((await texts(".dono.livre")).length, 20);
    const colours = await page.$eval(".dono.craque", (label) => [
      label.style.getPropertyValue("--c1"),
      Cena.luzes.b.getHexString(),
    ]);
    assert.deepEqual(colours, ["#f4f4f4", "1f4fb4"]);
  });

  await t.test("a goal names its author, and the last but one calls the match point", async () => {
    await play(3.8);
    await scoreFrom(3, 3);
    assert.deepEqual(await texts(".resultado p, .gols"), ["4", "3", `de @${MARKUP}`]);
    assert.equal((await texts(".dono:not(.livre)"))[0], `@${MARKUP} ⚽`);
    assert.equal(await narrated("matchpoint"), false);
    await play(1.5);
    assert.equal(await narrated("matchpoint"), true);
    await play(1.9);
  });

  await t.test("gifts and likes start their effects, and no price shows", async () => {
    await page.evaluate(() => (Jogo.partida.jogo.gols = { gremio: 0, cruzeiro: 0 }));
    await send(
      giftPacket(MARKUP, "Galaxy", 777),
      giftPacket("bia", "Hand Heart", 100),
      giftPacket("bia", "Lion", 29999),
      packet("like", "bia", { count: 120 }),
    );
    await play(0.05);
    await draw();
    assert.deepEqual(await texts(".pronto > *"), ["🔥 Bola de fogo", `@${MARKUP}`]);
    assert.deepEqual(await texts(".pressao"), ["PRESSÃO", "TURBO!"]);
    assert.deepEqual(await texts(".telao b"), ["@bia"]);
    assert.doesNotMatch((await texts("#palco"))[0], /777|29\.?999/);
    assert.equal(await page.$("#palco img"), null);
  });

  await t.test("the rods play the match to its end by themselves", async () => {
    for (let second = 0; second < 600 && !(await texts(".ranking")).length; second += 4) {
      await send(chat("bia", "chuta"), chat("caio", "vasco"));
      await play(4);
    }
    assert.match((await texts(".campeao"))[0], /^🏆 (Grêmio|Cruzeiro) \d × \d$/);
    assert.ok((await texts(".ranking .nome")).includes(`@${MARKUP}`));
    assert.match((await texts(".proxima"))[0], /^Próximo clássico: \w+ × \w+ em \d+/);
    assert.deepEqual(await texts(".dono"), []);
    for (const moment of "classico reforco gol turbo fogo gelo chuva desafiante campeao".split(
      " ",
    )) {
      assert.ok(await narrated(moment), moment);
    }
  });

  await t.test("a draw at the end of the clock shows the golden goal", async () => {
    await play(12.1);
    await page.evaluate(() => (Jogo.partida.jogo.relogio = 0.01));
    await play(4);
    assert.deepEqual(await texts(".decisivo .meio > *"), ["OURO", "Gol de ouro"]);
  });

  await t.test("the panel holds the goals to win between 1 and 20", async () => {
    const read = (typed) =>
      page.evaluate((typed) => {
        Painel.form.elements.gols.value = typed;
        return Painel.ler().gols;
      }, typed);
    assert.deepEqual([await read("0"), await read("2.6"), await read("99")], [1, 3, 20]);
  });

  await soundsLoaded(13 + 55);
  assert.deepEqual(problems, []);
});

test("the preview page reaches its moment, in light mode too", async (t) => {
  const queries = ["momento=gol&b=internacional", "momento=chuva&leve=1"];
  const [goal, rain] = await previewScenes(t, "pebolim", queries);
  assert.match(goal, /fase=gol gols=(1x0|0x1)/);
  assert.match(rain, /fase=jogo .*chuva/);
});
