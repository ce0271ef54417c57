/* global Cena, PENALTIS_PRESETS, THREE */
import assert from "node:assert/strict";
import { test } from "node:test";
import { openGame } from "../../support/browser.js";
import { previewScenes } from "./club-page.js";

test("the preview page reaches every moment, in light mode too", async (t) => {
  const moments = [
    ["prepara", "fase=preparando momento=prepara eventos="],
    ["voo&leve=1&nome=@ana_clara_da_silva", "fase=chute momento=voo resultado em=0.92"],
    ["gol", "momento=gol resultado em=0.92"],
    ["defesa&leve=1", "momento=defesa resultado em=0.92"],
    ["trave", "momento=trave resultado em=0.92"],
    ["frango&leve=1&perto=goleiro", "momento=frango resultado em=0.92"],
    ["fogo", "momento=fogo resultado em=0.78"],
    ["placa&leve=1", "momento=placa resultado em=1.22"],
    ["fora&perto=batedor", "momento=fora resultado em=0.92"],
    ["paredao", "momento=paredao resultado em=0.92"],
    ["fim&leve=1&a=gremio&b=vasco", "fase=fim momento=fim"],
    ["ocioso&faixas=1", "fase=pausa momento=ocioso"],
  ];
  const titles = await previewScenes(
    t,
    "penaltis",
    moments.map(([query]) => `momento=${query}`),
  );
  titles.forEach((title, i) => assert.ok(title.includes(moments[i][1]), title));
});

/** Opens the preview at one moment and returns what `look` finds in the page. */
async function openMoment(t, query, look) {
  const { page, problems, base } = await openGame(t, "comum/fontes.css", {
    width: 135,
    height: 240,
  });
  await page.goto(`${base}penaltis/teste-cena.html?${query}`);
  await page.waitForSelector("[data-pronto], .erros");
  assert.deepEqual(problems, [], query);
  return page.evaluate(look);
}

test("the kick is staged as the happening says", async (t) => {
  await t.test("a placa goal is replayed from behind the net", async () => {
    const seen = await openMoment(t, "momento=placa&t=2.6", () => ({
      replay: Cena.quadroAtual.replay,
      camera: Cena.tela.camera.position.z,
    }));
    assert.equal(seen.replay, true);
    assert.ok(seen.camera < -2, `camera at z ${seen.camera}`);
  });

  await t.test("a sure save: a bigger keeper, in gold, further out", async () => {
    const seen = await openMoment(t, "momento=paredao", () => ({
      escala: Cena.goleiroM.scale.x,
      aura: Cena.jogadores.aura.visible,
      manga: Cena.goleiroM.userData.materiais.manga.color.getHexString(),
      x: Cena.goleiroM.userData.tronco.getWorldPosition(new THREE.Vector3()).x,
    }));
    assert.ok(seen.escala > 1.45, `scale ${seen.escala}`);
    assert.deepEqual([seen.aura, seen.manga], [true, "ffd23a"]);
    assert.ok(seen.x < -1.5, `the keeper's body at x ${seen.x}`);
  });

  await t.test("kits that clash: the kicker changes, the stand keeps its colour", async () => {
    const seen = await openMoment(t, "momento=prepara&a=flamengo&b=internacional", () => {
      const manga = (figura) => figura.userData.materiais.manga.color.getHexString();
      const keeper = manga(Cena.goleiroM);
      Cena.batedor({
        time: "internacional",
        rival: "flamengo",
        batedor: { nome: "@zé", numero: 7 },
      });
      const fan = Cena.arquibancada.torcedores.find(({ setor, neutro }) => setor === 1 && !neutro);
      return [keeper, manga(Cena.goleiroM), manga(Cena.batedorM), fan.cor1];
    });
    assert.deepEqual(seen, ["39ff6a", "18e0ff", "f4f4f4", "#d81f2a"]);
  });

  await t.test("the idle pause takes the kicker off the picture", async () => {
    const seen = await openMoment(t, "momento=ocioso", () => [Cena.batedorM.visible, Cena.ociosa]);
    assert.deepEqual(seen, [false, true]);
  });
});

test("ten matches hold no more of the GPU's things than two", async (t) => {
  const { page, problems, base } = await openGame(t, "comum/fontes.css", {
    width: 135,
    height: 240,
  });
  await page.goto(`${base}penaltis/teste-cena.html?momento=prepara&t=0`);
  await page.waitForSelector("[data-pronto]");
  // One call a match: on a busy machine the whole run would outlast the browser's call limit.
  const stocks = [];
  for (let partida = 0; partida < 10; partida++) {
    stocks.push(await page.evaluate(playMatch, partida));
  }
  assert.deepEqual(stocks.at(-1), stocks[1]);
  assert.deepEqual(problems, []);
});

/** Plays the scene through one match of ten kicks, then returns what it holds. Runs in the page. */
function playMatch(partida) {
  // Only the last frame is drawn: frames drawn in software pile up in the GPU process, and the
  // next call would wait until all of them are done.
  Cena.tela.desenhando = false;
  const { times } = PENALTIS_PRESETS.brasileirao;
  const efeitos = [null, "brilho", "curva", "frango", "fogo", "placa"];
  const resultados = ["gol", "defesa", "trave", "fora"];
  const rodar = (segundos) => {
    for (let i = 0; i < segundos / 0.05; i++) Cena.quadro(0.05, 0, { fase: "x", pressao: {} });
  };
  const [a, b] = [times[partida % 12], times[(partida + 5) % 12]];
  Cena.classico(a, b);
  for (let chute = 0; chute < 10; chute++) {
    const [time, rival] = chute % 2 ? [b.id, a.id] : [a.id, b.id];
    const efeito = efeitos[(partida + chute) % efeitos.length];
    const batedor = { nome: `viewer${chute}`, numero: 2 + chute, craque: chute === 3 };
    Cena.batedor({ time, rival, batedor, efeito: efeito && { efeito } });
    if (chute === 4) Cena.nervoso(time);
    rodar(3.4);
    const col = (chute % 3) - 1;
    const resultado = efeito === "placa" ? "gol" : resultados[chute % 4];
    Cena.chute({
      time,
      rival,
      batedor,
      resultado,
      alvo: { col, lin: chute % 2 },
      mergulho: { col: -col || 1, lin: 0 },
      efeito,
      paredao: resultado === "defesa" && chute % 3 === 0,
      frango: efeito === "frango",
      cavadinha: chute === 7,
    });
    rodar(efeito === "placa" ? 7.5 : 4.2);
  }
  Cena.fim({ vencedor: a.id, perdedor: b.id });
  rodar(7);
  Cena.tela.desenhando = true;
  Cena.quadro(0, 0, { fase: "x", pressao: {} });
  Cena.tela.desenhando = false;
  const { geometries, textures } = Cena.tela.renderer.info.memory;
  return { geometries, textures, nodes: document.getElementsByTagName("*").length };
}
