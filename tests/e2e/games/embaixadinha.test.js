/* global Cena, Config, Jogo, Painel, Poses, Som, THREE, novoSalto */
import assert from "node:assert/strict";
import { test } from "node:test";
import { openGame } from "../../support/browser.js";
import { giftPacket, packet } from "../../support/feed.js";
import { openClubGame, previewScenes } from "./club-page.js";

const MARKUP = "<img src=x>";
const chat = (who, text) => packet("chat", who, { text });

test("a match is played from the feed to the result board", async (t) => {
  const game = await openClubGame(t, "embaixadinha");
  const { page, problems, send, play, texts, draw } = game;
  await page.evaluate(() => {
    window.narrated = [];
    Som.falar = (momento) => window.narrated.push(momento);
  });

  await t.test("the chat picks the clubs, and prompts name them by a word that works", async () => {
    assert.equal((await texts(".chamada .clube")).length, 12);
    await send(chat(MARKUP, "vai galo"), chat("bia", "Timão!"), chat("zé", "constructor"));
    assert.deepEqual(await texts(".chamada .clube"), ["Atlético-MG", "Corinthians"]);
    await play(12.2);
    assert.deepEqual(await texts(".sigla"), ["CAM", "COR"]);
    assert.match((await texts(".abertura p"))[0], /^Comente Atlético-MG ou Corinthians e a bola/);
    assert.deepEqual(await texts(".dica b"), ["Atlético-MG", "Corinthians"]);
    await play(4);
    assert.deepEqual(await texts(".abertura, .chamada"), []);
  });

  await t.test("comments are touches, and names stay text", async () => {
    await send(...Array(20).fill(chat(MARKUP, "galo")), chat("caio", "vasco"));
    await play(0.1);
    assert.deepEqual(await texts(".seq"), ["20", "0"]);
    assert.deepEqual(await texts(".pop"), Array(3).fill(`@${MARKUP}`));
    assert.deepEqual(await texts(".resultado p"), [`@${MARKUP} · 20`]);
    assert.deepEqual(await texts(".faixa"), ["⚔️ VASCO quer desafiar o vencedor!"]);
  });

  await t.test("gifts start their effects and never show their price", async () => {
    await send(
      giftPacket("bia", "Galaxy", 777),
      giftPacket(MARKUP, "Lion", 29999),
      packet("follow", "bia"),
    );
    await play(1.5);
    await draw();
    assert.deepEqual(await texts(".efeito b"), ["⭐ Show do craque", "🔥 Bola de fogo"]);
    assert.deepEqual(await texts(".telao b"), [`@${MARKUP}`]);
    assert.deepEqual(await texts(".b .reforco"), ["Reforço · toque vale 2"]);
    assert.doesNotMatch((await texts("#palco"))[0], /777|29\.?999/);
    assert.equal(await page.$("#palco img"), null);
  });

  await t.test("a pause holds the game and leaves the ball's spin sound", async () => {
    const state = () => page.evaluate(() => [Jogo.partida.t, Cena.lados[0].bola.giro]);
    const before = await state();
    await page.keyboard.press("Enter");
    await play(1);
    assert.deepEqual(await texts(".pausa"), ["Pausado"]);
    assert.deepEqual(await state(), before);
    await page.keyboard.press("Enter");
    await play(8);
    assert.ok((await state())[1] > before[1]);
  });

  await t.test("the clock ends the match, and the winner meets the challenger", async () => {
    for (let i = 0; i < 3; i++) {
      await send(chat("caio", "vasco"));
      await play(38);
    }
    assert.deepEqual(await texts(".campeao"), ["🏆 Atlético-MG 70 × 50"]);
    assert.deepEqual(await texts(".ranking .nome"), [`@${MARKUP}`, "Atlético-MG"]);
    assert.match((await texts(".proxima"))[0], /^Próximo clássico: CAM × VAS em \d+Comente/);
    await play(12);
    assert.deepEqual(await texts(".sigla, .ranking"), ["CAM", "VAS"]);
    const narrated = await page.evaluate(() => window.narrated);
    const expected = [
      "classico",
      "recorde",
      "desafiante",
      "reforco",
      "show",
      "fogo",
      "marco",
      "caiu",
      "campeao",
    ];
    assert.deepEqual(
      expected.filter((moment) => !narrated.includes(moment)),
      [],
    );
  });

  await t.test("the rival's wind shows on the side it blows on, the word in bold", async () => {
    // The gift waits for the new match to be under way.
    await send(giftPacket("caio", "Cap", 100));
    await play(4);
    assert.deepEqual(await texts(".contador .efeito"), ["🌪️ Ventania!", "🌪️ Vento no rival @caio"]);
    assert.deepEqual(await texts(".contador.a .efeito b"), ["Ventania!"]);
    await play(6.5);
    assert.deepEqual(await texts(".contador .efeito"), []);
  });

  await t.test("the test keys act on the match, and R starts the live over", async () => {
    await play(4);
    for (const key of "tbch2") await page.keyboard.press(key);
    await play(0.1);
    assert.deepEqual(await texts(".efeito b"), ["🐢 Câmera lenta"]);
    await page.keyboard.press("r");
    await play(0.1);
    assert.deepEqual(await texts(".placar, .contador, .chamada h1"), ["Comente seu time!"]);
  });

  await t.test(
    "the panel mends what it reads, keeps safe mode on, and owns up to a refused save",
    async () => {
      const config = await page.evaluate(() => {
        const typed = {
          duracao: "5",
          "times.0.apelidos": " Urubú , ,NAÇÃO",
          "times.1.apelidos": "!",
        };
        for (const [name, value] of Object.entries(typed)) Painel.form.elements[name].value = value;
        Config.salvar("brasileirao", { ...Painel.ler(), modoSeguro: false });
        return Config.carregar().config;
      });
      assert.deepEqual([config.duracao, config.modoSeguro], [30, true]);
      assert.deepEqual(config.times[0].apelidos, ["urubu", "nacao"]);
      assert.equal(config.times[1].apelidos[0], "corinthians");

      const refused = await page.evaluate(() => {
        Storage.prototype.setItem = () => {
          throw new Error("full");
        };
        Painel.alternar(true);
        Painel.form.requestSubmit();
        return [Painel.aberto(), Painel.form.querySelector(".painel-status").textContent];
      });
      assert.deepEqual(refused, [true, "Não deu pra salvar neste aparelho."]);
    },
  );

  await game.soundsLoaded(16 + 59);
  assert.deepEqual(problems, []);
});

test("while the result sign shows, only the banners and the trick pops fade out", async (t) => {
  const { page, problems, send, play, texts } = await openClubGame(t, "embaixadinha");
  await send(chat("ana", "mengo"), chat("beto", "verdão"));
  await play(16.5);
  await send(packet("follow", "ana"), giftPacket("beto", "Rose", 1), chat("ana", "lambreta"));
  await send(...Array(20).fill(chat("ana", "mengo")));
  await play(0.1);
  assert.deepEqual(await texts(".resultado h1"), ["Novo\nrecorde!"]);
  // Long enough for the fades and the counters' chips to come in, short of a name pop's life.
  await play(0.5);

  /** How opaque each shown match stands on the stage: its own opacity times its boxes'. */
  const opacities = (selector) =>
    page.$$eval(selector, (found) =>
      found
        .filter((element) => !element.closest("[hidden]"))
        .map((element) => {
          let opacity = 1;
          for (let box = element; box; box = box.parentElement) {
            opacity *= Number(getComputedStyle(box).opacity);
          }
          return opacity;
        }),
    );
  assert.deepEqual(await opacities(".faixas, .pop.truque"), [0, 0]);
  assert.deepEqual(await opacities(".pop.toque, .reforco, .efeito"), [1, 1, 1, 1, 1]);
  assert.deepEqual(problems, []);
});

test("a dropped player holds his head, and the ball flies clear of the face", async (t) => {
  const { page, problems } = await openGame(t, "embaixadinha/teste-cena.html?momento=caiu&leve=1", {
    width: 135,
    height: 240,
  });
  await page.waitForSelector("[data-pronto], .erros");
  const { hands, closest } = await page.evaluate(() => {
    const centre = (joint) => joint.getWorldPosition(new THREE.Vector3());
    const dropped = Cena.lados.find((lado) => lado.bola.queda);
    const { cabeca, bracoE, bracoD } = dropped.jogadores[0].figura.userData;
    const hands = [bracoE, bracoD].map(({ mao }) => centre(mao).distanceTo(centre(cabeca)));

    // Every flight between the head and a leg, posed as the scene poses the player.
    const lado = Cena.lados.find((other) => other !== dropped);
    const juntas = lado.jogadores[0].figura.userData;
    const legs = ["peE", "peD", "coxaE", "coxaD"];
    const flights = legs.flatMap((leg) => [
      ["cabeca", leg],
      [leg, "cabeca"],
    ]);
    let closest = Infinity;
    for (const [de, para] of flights) {
      for (const altura of [0.35, 1.2, 2.9]) {
        const salto = novoSalto(de, para, altura, undefined, { j0: 0, j1: 0 });
        for (let f = 0; f <= 1; f += 0.02) {
          lado.bola.seguirParabola(salto, f);
          juntas.repousar();
          Poses.tocando(juntas, 0, { salto, f, folego: 1, altura: lado.bola.pos.y }, 0);
          closest = Math.min(closest, lado.bola.pos.distanceTo(centre(juntas.cabeca)));
        }
      }
    }
    return { hands, closest };
  });
  // The head is a sphere of 0.31 m, a hand one of 0.092 m.
  for (const hand of hands) assert.ok(hand < 0.5, `a hand ${hand} m from the head's centre`);
  assert.ok(closest > 0.31, `the ball's centre ${closest} m from the head's`);
  assert.deepEqual(problems, []);
});

test("the preview page reaches its moment, in light mode too", async (t) => {
  const queries = ["momento=vento&a=botafogo", "momento=caiu&leve=1"];
  const [wind, drop] = await previewScenes(t, "embaixadinha", queries);
  const triangles = (report) => Number(report.match(/^tri=(\d+)/)[1]);
  assert.match(wind, /fase=jogo .*efeito/);
  assert.match(drop, /fase=jogo .*caiu/);
  assert.ok(triangles(drop) < 0.75 * triangles(wind));
});
