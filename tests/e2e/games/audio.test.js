/* global SomGravado, SomSintetizado */
import assert from "node:assert/strict";
import { test } from "node:test";
import { listClips } from "../../../tools/media/audio/clips.js";
import { openGame } from "../../support/browser.js";

/** Any file will do as a page: all that the tests need is the games' origin. */
const BLANK = "comum/fontes.css";
/** An encoder's padding is quieter than this; a rest in the music, with its echo, is not. */
const PADDING_DB = -65;

/** In the page: decodes a clip and measures it. Levels are in dB below full scale. */
async function measureClip(url) {
  const bytes = await (await fetch(url)).arrayBuffer();
  const buffer = await new OfflineAudioContext(1, 1, 32000).decodeAudioData(bytes);
  const samples = buffer.getChannelData(0);
  const level = (part) => 10 * Math.log10(part.reduce((sum, x) => sum + x * x, 0) / part.length);
  const edge = buffer.sampleRate * 0.005;
  return {
    peak: samples.reduce((peak, x) => Math.max(peak, Math.abs(x)), 0),
    level: level(samples),
    atSeam: Math.min(level(samples.slice(0, edge)), level(samples.slice(-edge))),
  };
}

test("every clip that a game names decodes and is audible; loops lie under speech, gapless", async (t) => {
  const { page, problems, base } = await openGame(t, BLANK);
  const levels = { speech: [], effect: [], loop: [] };
  for (const { file, kind } of listClips()) {
    const { peak, level, atSeam } = await page.evaluate(measureClip, base + file);
    assert.ok(level > -35 && peak < 1, `${file}: level ${level} dB, peak ${peak}`);
    if (kind === "loop") assert.ok(atSeam > PADDING_DB, `${file} falls silent where it loops`);
    levels[kind].push(level);
  }
  assert.ok(Math.max(...levels.speech) - Math.min(...levels.speech) < 6, "speech is level");
  assert.ok(Math.max(...levels.loop) < Math.min(...levels.speech), "loops are under speech");
  assert.deepEqual(problems, []);
});

/** In the page: renders one call on a fresh engine, without a sound card, and gives its peak. */
async function renderPeak({ recorded, profile, call: [method, ...args] }) {
  const context = new OfflineAudioContext(1, 2 * 22050, 22050);
  const settings = (0, eval)(`SOM_${profile.toUpperCase()}`);
  const som = recorded ? new SomGravado({ ...settings, SONS: [] }) : new SomSintetizado(settings);
  Object.assign(som, { _ctx: context, rodando: () => true });
  som.montar(context);
  if (recorded) await som.carregar();
  if (method === "track") {
    som.ligarMusica();
    som._sequenciador.agendar();
    som._sequenciador.ligar(false);
  } else {
    som[method](...args);
  }
  const samples = (await context.startRendering()).getChannelData(0);
  return samples.reduce((peak, x) => Math.max(peak, Math.abs(x)), 0);
}

const calls = (names) => names.split(" ").map((name) => [name]);
const happenings = (names, fields) =>
  names.split(" ").map((tipo) => ["tocar", { tipo, ...fields }]);
const tiers = (method) => [0, 1, 2, 3, 4].map((tier) => [method, tier]);

const SYNTHESIZED = {
  flappy: [
    ...calls("track pulo ponto salvou morte impacto recorde evento comando entrou chinelo"),
    ...calls("seguiu curtida"),
    ...tiers("presente"),
    ["entrou", "caos"],
  ],
  bolinha: [
    ...calls("track destaque choque soltou bolona pinoDeOuro apito bip fanfarra curtida"),
    ...calls("seguiu entrou"),
    ...tiers("presente"),
    ["pino", 3, 12],
    ["pote", 5, 10],
  ],
  pipa: [...calls("track entrou relo evento gas segurou seguiu coroa fanfarra"), ["corte", true]],
  chefao: [
    ...calls("track soco golpeFinal fase alerta escudoQuebrado evento curtida seguiu entrada"),
    ...calls("derrotado"),
    ...tiers("golpe"),
  ],
  racha: [
    ["track"],
    ...happenings("buzina atingido largada vai ultrapassagem lider surpresa seguiu entrou apoio"),
    ...happenings("presente chegou", { faixa: 1, efeito: "nitro", posicao: 1 }),
    ...happenings("atingido chegou", { efeito: "oleo", posicao: 2 }),
  ],
  escalada: [
    ...happenings("presente corda queda areia checkpoint salvou recorde", { faixa: 2, time: 1 }),
    ...happenings("curtida seguiu comando escolha", { time: 0 }),
    ["track"],
  ],
};

const RECORDED = {
  caiounaocai: [...calls("bip estrondo"), ...tiers("subida")],
  aquario: [["subida", 2]],
  torcida: calls("quadro chiado vento cartoes buzina apagao fogos corneta plim"),
  empurra: [...calls("quadro estrondo boing zum tombo"), ["baque", 1], ["subida", 4]],
  davigolias: [
    ...calls("quadro rugido soltou impacto fogo faisca ching escudo"),
    ["passo", 0.5, 1],
    ["giro", 4, 0.5],
  ],
};

test("every synthesized track, effect and voice is heard and does not clip", async (t) => {
  const { page, problems, base } = await openGame(t, BLANK);
  const load = (script) => page.addScriptTag({ url: `${base}comum/som/${script}.js` });
  for (const script of ["motor", "narrador", "sinais", "gravado", "trilha", "sintetizado"]) {
    await load(script);
  }
  const failures = [];
  for (const [profile, list] of Object.entries({ ...SYNTHESIZED, ...RECORDED })) {
    const recorded = profile in RECORDED;
    await load(`perfis-${recorded ? "gravados" : "sintetizados"}/${profile}`);
    for (const call of list) {
      const peak = await page.evaluate(renderPeak, { recorded, profile, call });
      if (!(peak > 0.001 && peak < 1)) failures.push(`${profile} ${JSON.stringify(call)}: ${peak}`);
    }
  }
  assert.deepEqual([...failures, ...problems], []);
});
