import assert from "node:assert/strict";
import test from "node:test";
import { loadScripts } from "../../support/scripts.js";

const FRAME_MS = 100;

/** The banners with a clock of the test's own; each message is a record of what it says. */
function start() {
  let now = 0;
  const shown = [];
  const text = (part) => (typeof part === "string" ? part : (part?.texto ?? ""));
  const nada = new Proxy({}, { get: () => () => {} });
  const { Faixas } = loadScripts(["jogos_web/batalha/tela/faixas.js"], {
    performance: { now: () => now },
    el: (tag, classe, ...partes) => ({ classe, texto: partes.map(text).join(""), remove() {} }),
    mostrarPor: (camada, elemento) => shown.push({ at: now, texto: elemento.texto }),
    criarNick: ({ nick }) => nick,
    criarAvatar: () => "",
    normalizar: (nome) => nome.toLowerCase(),
    textoMetros: (metros) => `${metros} m`,
    coresDaFesta: () => [],
    LADOS: ["a", "b"],
    GOLPES: { raio: { icone: "⚡", nome: "Raio" } },
    Som: nada,
    Torres: { ...nada, tremer() {}, explodir() {}, chuva() {}, L: { W: 1080, H: 1920 } },
  });
  const lados = ["Vermelho", "Verde"].map((nome) => ({
    nome,
    presente: { nome: "Rosa", aceitos: ["Rose"] },
  }));
  const faixas = new Faixas({ querySelector: () => ({}) }, { lados }, () => {});
  return {
    faixas,
    shown,
    /** Runs frames until nothing shows or waits, and returns what was shown, in order. */
    play() {
      while (faixas.atual || faixas.ataques.length || faixas.virada || faixas.presentes.length) {
        now += FRAME_MS;
        faixas.quadro();
      }
      return shown.map(({ texto }) => texto);
    },
  };
}

const attack = (nick) => ({ ataque: "raio", lado: 0, alvo: 1, quem: { nick }, metros: 5 });
const gift = (nick) => ({ lado: 1, quem: { nick }, pontos: 99, presente: "Rose", quantidade: 1 });

test("every attack of a burst is announced, one at a time, before the latest lead change", () => {
  const { faixas, shown, play } = start();
  for (const nick of ["g1", "g2", "g3", "g4", "g5", "g6"]) faixas.pedirPresente(gift(nick));
  faixas.quadro();
  for (const nick of ["a1", "a2", "a3", "a4", "a5"]) faixas.pedirAtaque(attack(nick));
  faixas.pedirVirada({ lado: 0 });
  faixas.pedirVirada({ lado: 1 });
  assert.deepEqual(play(), [
    "g1mandou Rosa pra torre do Verde+99 m",
    ...["a1", "a2", "a3", "a4", "a5"].map((nick) => `⚡Raio!${nick} DERRUBOU 5 m do Verde!`),
    "Virada!A torre do Verde passou",
    ...["g4", "g5", "g6"].map((nick) => `${nick}mandou Rosa pra torre do Verde+99 m`),
  ]);
  // The gift's banner gives way at once; each announcement has its whole time on screen.
  const gaps = shown.slice(1, 7).map(({ at }, i) => at - shown[i].at);
  assert.deepEqual(gaps, [FRAME_MS, ...Array(5).fill(1900)]);
});
