import assert from "node:assert/strict";
import { test } from "node:test";
import { setImmediate as settle } from "node:timers/promises";
import { loadScripts } from "../../support/scripts.js";

const FILES = ["catalogo", "fila-de-vozes", "vozes"].map((n) => `jogos_web/comum/eleicao/${n}.js`);

/** The voices on a page whose audio elements, timers and gestures the test controls. */
function fakePage() {
  const page = { audios: [], timers: new Set(), listeners: {}, log: [], notice: {} };
  class Audio {
    paused = true;
    starts = [];
    constructor(src) {
      this.src = src;
      page.audios.push(this);
    }
    setAttribute() {}
    pause() {
      this.paused = true;
    }
    play() {
      this.paused = false;
      return new Promise((allow, reject) => {
        const refuse = (name) => {
          this.paused = true;
          reject({ name });
        };
        this.starts.push({ allow, refuse });
      });
    }
  }
  const listen = (type, listener) => (page.listeners[type] = listener);
  page.Vozes = loadScripts(FILES, {
    Audio,
    performance: { now: () => 0 },
    parent: { postMessage: ({ linha }) => page.log.push(linha) },
    matchMedia: () => ({ matches: false }),
    addEventListener: listen,
    document: {
      addEventListener: listen,
      createElement: () => page.notice,
      body: { appendChild: (child) => child },
    },
    setTimeout(run, ms) {
      const timer = { run, ms };
      page.timers.add(timer);
      return timer;
    },
    clearTimeout: (timer) => page.timers.delete(timer),
  }).Vozes;
  page.Vozes.iniciar({ base: "", locutor: "feminina2", efeitos: ["tecla"] });
  return page;
}

test("a line is cut only by a higher one, and minor lines wait out the silence", () => {
  const { FilaDeVozes, VOZES_CATALOGO } = loadScripts(FILES);
  const queue = new FilaDeVozes(VOZES_CATALOGO, { sortear: () => 0 });
  const ask = (moment, now, speaker = "narrador") => queue.pedir(moment, speaker, now)?.id;
  assert.equal(ask("virada", 0, 1), undefined, "the sides have no lines of their own");
  assert.equal(ask("virada", 0), "narr-virada-1");
  assert.deepEqual([ask("massa", 0), ask("virada", 0)], [undefined, undefined]);
  assert.equal(ask("vitoria", 0), "narr-vitoria-1");
  queue.terminou(1000);
  assert.equal(ask("entrada", 4999), undefined);
  assert.equal(ask("vitoria", 1001), "narr-vitoria-2", "the same line never plays twice running");
  queue.terminou(1000);
  assert.equal(ask("entrada", 5000), "narr-entrada-1");
});

test("an interrupted line cannot end its successor, and a lost end cannot jam the queue", async () => {
  const { Vozes, audios, timers } = fakePage();
  const [voice] = audios;
  Vozes.falar("massa", "narrador");
  Vozes.falar("virada", "narrador");
  assert.match(voice.src, /^narrador-feminina2\/narr-virada-\d\.mp3$/);
  voice.starts[0].refuse("AbortError");
  await settle();
  assert.equal(Vozes.falar("massa", "narrador"), false);

  voice.duration = 2;
  voice.onloadedmetadata();
  assert.deepEqual(
    [...timers].map(({ ms }) => ms),
    [3000],
  );
  [...timers][0].run();
  assert.equal(Vozes.falar("massa", "narrador"), true);
});

test("blocked music asks for a click, which starts it and primes the other elements", async () => {
  const { Vozes, audios, listeners, log, notice } = fakePage();
  const [voice, music, ...copies] = audios;
  Vozes.musica("musica-urna");
  music.starts[0].refuse("NotAllowedError");
  await settle();
  assert.equal(notice.hidden, false);

  listeners.pointerdown();
  assert.ok([voice, ...copies].every((audio) => audio.muted && !audio.paused));
  Vozes.efeito("tecla");
  for (const audio of audios) audio.starts.at(-1).allow();
  await settle();
  assert.deepEqual(
    audios.map((audio) => audio.paused),
    [true, false, false, true, true],
  );
  assert.ok(audios.every((audio) => !audio.muted));
  assert.equal(notice.hidden, true);
  assert.deepEqual(log, [
    "som: música bloqueada (NotAllowedError)",
    "som: primeiro toque no jogo",
    "som: música tocando",
  ]);
});
