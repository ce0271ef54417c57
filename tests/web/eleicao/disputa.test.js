import assert from "node:assert/strict";
import { test } from "node:test";
import { loadScripts, plain } from "../../support/scripts.js";

const page = (address) =>
  loadScripts(
    ["candidatos", "catalogo", "disputa"].map((name) => `jogos_web/comum/eleicao/${name}.js`),
    { location: new URL(address) },
  );

test("a side's pictures come over http or https only, and ultra safe hides the names", () => {
  const { Disputa } = page("http://127.0.0.1:4000/jogos_web/urna/index.html");
  const arte = [
    "javascript:alert(1)",
    "data:image/svg+xml,<svg onload=alert(1)>",
    "file:///etc/passwd",
    "https://cdn.example/vermelho.png",
    "arte/verde.png",
    "http://[bad",
  ];
  const shown = (pictures, ultraSeguro = false) =>
    plain(Disputa.candidatos({ candidatos: "CANDIDATOS", arte: pictures, ultraSeguro })).map(
      ({ nome, arte }) => [nome, arte ?? null],
    );
  assert.deepEqual(shown(arte.slice(0, 2)), [
    ["Vermelho", null],
    ["Verde", null],
  ]);
  assert.deepEqual(shown(arte.slice(2, 4), true), [
    ["", null],
    ["", "https://cdn.example/vermelho.png"],
  ]);
  assert.deepEqual(shown(arte.slice(4, 6)), [
    ["Vermelho", "arte/verde.png"],
    ["Verde", null],
  ]);
  const fromDisk = page("file:///home/streamer/jogos_web/urna/index.html").Disputa;
  assert.equal(fromDisk.imagem("arte/verde.png"), undefined);
});

test("the demo audience's events reach the rules as the connector's packets would", () => {
  const { Pacotes, normalizarEvento } = loadScripts(
    ["comum/live", "comum/eleicao/lados", "comum/eleicao/pacotes"].map((f) => `jogos_web/${f}.js`),
  );
  const usuario = { id: "demo3", nome: "dona_neide", foto: null };
  for (const evento of [
    { tipo: "presente", presente: { nome: "Rose", moedas: 1, quantidade: 20, total: 20 } },
    { tipo: "presente", presente: { nome: "Galaxy", moedas: 1000, quantidade: 1, total: 1000 } },
    { tipo: "comentario", texto: "2" },
    { tipo: "curtida", curtidas: 14 },
    { tipo: "seguiu" },
    { tipo: "compartilhou" },
  ]) {
    const pacote = plain(Pacotes.doEvento({ ...evento, usuario, simulado: true }));
    assert.deepEqual(plain(normalizarEvento(pacote)), { ...evento, usuario, simulado: false });
  }
});
