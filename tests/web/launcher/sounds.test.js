import assert from "node:assert/strict";
import { test } from "node:test";
import { loadLauncherScripts } from "./scope.js";

const VOICES = [
  { lang: "pt-PT", name: "Joana" },
  { lang: "pt-BR", name: "Maria" },
  { lang: "pt-BR", name: "Francisca Online" },
  { lang: "en-GB", name: "Libby" },
];

function startSounds(settings = {}, { idiomaLive = "pt", web = true } = {}) {
  const heard = { speech: [], effects: [], music: false };
  const { scripts, pass } = loadLauncherScripts(["som/voz.js", "som.js"], {
    idiomaLive,
    jogoAtual: () => ({ web }),
    localStorage: { getItem: () => JSON.stringify(settings) },
    Sintetizador: {
      tocarEfeito: (band) => heard.effects.push(band),
      ligarMusica: () => (heard.music = true),
      pararMusica: () => (heard.music = false),
    },
    speechSynthesis: { getVoices: () => VOICES, speak: (u) => heard.speech.push(u), cancel() {} },
    SpeechSynthesisUtterance: function (text) {
      this.text = text;
    },
  });
  const recentes = [];
  return {
    heard,
    pass,
    texts: () => heard.speech.map(({ text }) => text),
    stop: () => scripts.somDaLive({ modo: null }),
    /** One status poll, with the gifts that arrived since the last. */
    poll(...gifts) {
      const usual = { nickname: "ana", presente: "Rosa", quantidade: 1, moedas: 10 };
      for (const gift of gifts) recentes.push({ seq: recentes.length + 1, ...usual, ...gift });
      scripts.somDaLive({ modo: "live", sessao: { recentes } });
    },
  };
}

test("a burst plays the biggest gift's effect once and reads only gifts worth it", () => {
  const { heard, poll, texts } = startSounds({ efeitos: "sempre", vozMinimo: "damaged" });
  poll({ nickname: "already there", moedas: 5000 });
  const big = { nickname: "_pedro_gamer.123", quantidade: 5, moedas: 500 };
  poll(...Array(10).fill({ moedas: 1 }), big);
  poll();
  assert.deepEqual(heard.effects, [3]);
  assert.deepEqual(texts(), ["pedro gamer 123 mandou 5 Rosa!"]);
  assert.equal(heard.speech[0].voice.name, "Francisca Online");
});

test("the settings and the game decide what is heard", () => {
  const cases = [
    [{}, { web: true }, [1, 0, false]],
    [{}, { web: false }, [1, 1, false]],
    [{ efeitos: "nunca", voz: false, musica: true }, { web: false }, [0, 0, true]],
    [{ efeitos: "sempre", musica: true, mudo: true }, {}, [0, 0, false]],
  ];
  for (const [settings, game, expected] of cases) {
    const { heard, poll, stop } = startSounds(settings, game);
    poll();
    poll({});
    assert.deepEqual([heard.speech.length, heard.effects.length, heard.music], expected);
    stop();
    assert.equal(heard.music, false);
  }
});

test("an English live is read in English", () => {
  const { heard, poll } = startSounds({}, { idiomaLive: "en" });
  poll();
  poll({ nickname: "..." });
  const [{ text, lang, voice }] = heard.speech;
  assert.deepEqual([text, lang, voice.name], ["Alguém sent Rosa!", "en-US", "Libby"]);
});

test("the voice keeps its pace, drops the oldest texts and never stalls", async () => {
  const { heard, poll, pass, stop, texts } = startSounds();
  const names = () =>
    texts()
      .map((text) => text[0])
      .join("");
  poll();
  poll(...[..."abcdefghi"].map((nickname) => ({ nickname })));
  heard.speech[0].onend();
  await pass(3999);
  assert.equal(names(), "a");
  await pass(1);
  assert.equal(names(), "ad");

  await pass(11_999);
  assert.equal(names(), "ad");
  await pass(1);
  assert.equal(names(), "ade", "an utterance that never ends is given up");
  heard.speech[1].onend();
  await pass(5000);
  assert.equal(names(), "ade", "its late end does not cut the next one short");

  stop();
  await pass(60_000);
  assert.equal(names(), "ade");
});
