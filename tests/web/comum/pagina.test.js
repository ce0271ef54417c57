import assert from "node:assert/strict";
import test from "node:test";
import { steppedGlobals } from "../../support/page-clock.js";
import { loadScripts, plain } from "../../support/scripts.js";

const FRAME = ["util", "config", "palco", "jogo"].map(
  (name) => `jogos_web/comum/pagina/${name}.js`,
);
const load = (globals) => loadScripts(FRAME, globals);

test("saved settings merge by key, tiers by position, and texts whole", () => {
  const { mesclar } = load();
  const tiers = [
    { de: 1, nome: "a" },
    { de: 10, nome: "b" },
  ];
  for (const [base, extra, merged] of [
    [tiers, [{ de: 2 }], [{ de: 2, nome: "a" }, tiers[1]]],
    [tiers, [{}, {}, { de: 99 }], tiers],
    [[], [{ de: 1 }], []],
    [
      { lista: ["a", "b"], n: 1 },
      { lista: ["c"], novo: null },
      { lista: ["c"], n: 1, novo: null },
    ],
  ]) {
    assert.deepEqual(plain(mesclar(base, extra)), merged);
  }
});

test("a setting comes from the URL, else from what was saved, else from the preset", () => {
  const presets = { um: { som: true, volume: 1, n: 1 }, dois: { som: true, volume: 2, n: 2 } };
  for (const [search, saved, expected] of [
    ["?preset=dois&som=0", '{"volume":9,"som":true}', { som: false, volume: 9, n: 2 }],
    ["?preset=constructor&som=&n=0", '{"som":false}', { som: true, volume: 1, n: 0 }],
    ["?n=muito", "{quebrado", presets.um],
    ["?n=", "[1]", presets.um],
  ]) {
    const Config = load({
      location: { search },
      localStorage: { getItem: () => saved },
    }).criarConfig({
      prefixo: "jogo.",
      presets,
      presetPadrao: "um",
      ajustar: (config, url) => (config.n = url.numero("n") ?? config.n),
    });
    assert.deepEqual(plain(Config.carregar().config), expected, search);
  }
});

test("where a game asks for it, a saved list replaces the preset's whole", () => {
  const faixas = [
    { de: 1, efeito: "a" },
    { de: 10, efeito: "b" },
    { de: 100, efeito: "c" },
  ];
  const presets = { um: { faixas, rodada: { segundos: 180, vitoria: 10 } } };
  const saved = { faixas: [{ de: 5 }, { de: 50 }], rodada: { segundos: 60 } };
  for (const [listasInteiras, expected] of [
    [true, [{ de: 5 }, { de: 50 }]],
    [false, [{ de: 5, efeito: "a" }, { de: 50, efeito: "b" }, faixas[2]]],
  ]) {
    const Config = load({
      location: { search: "" },
      localStorage: { getItem: () => JSON.stringify(saved) },
    }).criarConfig({ prefixo: "jogo.", presets, presetPadrao: "um", listasInteiras });
    const { config } = Config.carregar();
    assert.deepEqual(plain(config.faixas), expected);
    assert.deepEqual(plain(config.rodada), { segundos: 60, vitoria: 10 });
  }
});

test("the stage grows on tall windows, up to a limit, and always fits", () => {
  const { Palco } = load();
  for (const [window, height, scale] of [
    [["vertical", 540, 960], 1920, 0.5],
    [["vertical", 540, 1080], 2160, 0.5],
    [["vertical", 270, 2000], 2520, 0.25],
    [["vertical", 0, 0], 1920, 1],
    [["horizontal", 960, 960], 1080, 0.5],
  ]) {
    const { altura, escala } = Palco.medir(...window);
    assert.deepEqual([altura, escala], [height, scale], String(window));
  }
});

test("the frame loop caps its step and outlives a frame that throws", () => {
  const clock = steppedGlobals();
  const steps = [];
  load(clock).iniciarLaco((dt) => assert.notEqual(steps.push(dt), 1));
  assert.throws(() => clock.pageClock.step(20));
  clock.pageClock.step(2000);
  assert.deepEqual(steps, [0.02, 0.05]);
});

test("the no-signal notice waits 3 s for a feed that is still connecting", () => {
  const clock = steppedGlobals();
  let tell;
  const conectarLive = ({ aoEstado }) => ((tell = aoEstado), { estado: "conectando" });
  const { ligarNaLive, criarAvisoDeSinal } = load({ ...clock, conectarLive });
  const notice = {};
  const shown = () => !notice.hidden && notice.textContent;
  ligarNaLive({ sinal: criarAvisoDeSinal(notice) });
  clock.pageClock.step(2999);
  assert.equal(shown(), false);
  clock.pageClock.step(1);
  assert.equal(shown(), "Procurando o conector da live…");
  tell("desconectado");
  assert.equal(shown(), "Sem conector da live: tentando de novo");
  tell("conectado");
  assert.equal(shown(), false);
});

test("text from outside is escaped, and cut between whole characters", () => {
  const { escapar, encurtar } = load();
  assert.doesNotMatch(escapar(`<a b="c" d='e'>`), /[<>"']/);
  assert.equal(encurtar("👨‍👩‍👧ab", 3), "👨‍👩‍👧ab");
  assert.equal(encurtar("a👨‍👩‍👧bc", 3), "a👨‍👩‍👧…");
});
