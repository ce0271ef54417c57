import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { ROOT } from "../../support/paths.js";
import { plain } from "../../support/scripts.js";
import { loadLauncherScripts } from "./scope.js";

const { scripts } = loadLauncherScripts([
  "catalogo.js",
  "inicio/sinais.js",
  "atualizacao-progresso.js",
  "tutorial-posicao.js",
]);

test("every game has its pictures", () => {
  for (const file of scripts.JOGOS.flatMap(({ capa, cartaz }) => [capa, cartaz])) {
    assert.ok(existsSync(path.join(ROOT, "web/launcher", file)), file);
  }
});

test("the card's lamps and the drawer's hint point at what is not working", () => {
  const model = ({
    modo = "live",
    alive = true,
    feed = true,
    game = true,
    estado = "conectado",
  }) => ({
    modo,
    usuario: "ana",
    conector_vivo: alive,
    status: { feeder_conectado: feed, jogo_conectado: game },
    sessao: { estado_tiktok: estado, tiktok_conectado: alive && feed && estado === "conectado" },
  });
  const idle = { modo: null, alive: false, game: false };
  const cases = [
    [{}, "ok:conectado ok:chegando ok:aberto", /^$/],
    [idle, ":desligado :desligado :fechado", /^$/],
    [{ alive: false }, "erro:parou erro:parou ok:aberto", /^$/],
    [{ feed: false }, "espera:procurando espera:ligando ok:aberto", /^Ainda não chegou nada.*@ana/],
    [{ estado: "constructor" }, "espera:procurando ok:chegando ok:aberto", /^Ainda não chegou/],
    [{ estado: "live_offline" }, "erro:live fora do ar ok:chegando ok:aberto", /não está no ar/],
    [{ modo: "teste", game: false }, "ok:simulado ok:chegando espera:abra o jogo", /^O jogo ainda/],
    [{ modo: "teste", feed: false }, "ok:simulado espera:ligando ok:aberto", /^A ponte/],
  ];
  for (const [state, lamps, hint] of cases) {
    const signals = Object.values(scripts.Sinais.cartao(model(state)));
    assert.equal(signals.map((signal) => signal.join(":")).join(" "), lamps);
    assert.match(scripts.Sinais.dica(model(state)), hint);
  }
});

test("a download's line tells the size and the time left", () => {
  const MB = 1024 * 1024;
  function afterOneSecond(totalMb) {
    const meter = new scripts.MedidorDeDownload();
    meter.medir({ baixado: 0.5 * MB, total: totalMb * MB }, 0);
    return Object.values(meter.medir({ baixado: 1.5 * MB, total: totalMb * MB }, 1000));
  }
  assert.deepEqual([0, 1.5, 4.5, 43.5, 62.5].map(afterOneSecond), [
    [null, "1,5 MB baixados"],
    [100, "1,5 de 1,5 MB"],
    [33, "1,5 de 4,5 MB · quase lá"],
    [3, "1,5 de 43,5 MB · faltam 45 s"],
    [2, "1,5 de 62,5 MB · faltam 2 min"],
  ]);

  const meter = new scripts.MedidorDeDownload();
  const report = (mb, ms) => meter.medir({ baixado: mb * MB, total: 47 * MB }, ms).detalhe;
  assert.deepEqual(
    [report(0, 0), report(0.5, 200), report(1, 1000), report(7, 2000)],
    ["0 de 47 MB", "0,5 de 47 MB", "1 de 47 MB · faltam 50 s", "7 de 47 MB · faltam 20 s"],
  );
});

test("the tutorial's balloon takes the first side with room and stays in the window", () => {
  const beside = ([left, top, width, height]) =>
    plain(
      scripts.PosicaoDoBalao.aoLado(
        { left, top, width, height },
        { width: 300, height: 200 },
        { width: 900, height: 650 },
      ),
    );
  const cases = [
    [[860, 4, 36, 60], { lado: "baixo", left: 584, top: 82, seta: 264 }],
    [[300, 500, 200, 100], { lado: "cima", left: 250, top: 282, seta: 142 }],
    [[600, 100, 200, 450], { lado: "esquerda", left: 282, top: 225, seta: 92 }],
    [[10, 100, 200, 450], { lado: "direita", left: 228, top: 225, seta: 92 }],
    [[100, 100, 700, 450], null],
  ];
  for (const [hole, expected] of cases) assert.deepEqual(beside(hole), expected);
});

test("durations round to minutes, and an emoji counts as one character", () => {
  assert.deepEqual([3564, 3570, 3900].map(scripts.duracaoCurta), ["59 min", "1h00", "1h05"]);
  assert.equal(scripts.contarCaracteres("Racha 🏎️"), 7);
});
