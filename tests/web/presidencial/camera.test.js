import assert from "node:assert/strict";
import { test } from "node:test";
import { loadScripts } from "../../support/scripts.js";

const FILES = [
  "comum/pagina/util",
  "comum/eleicao/pincel",
  "presidencial/cena-layout",
  "presidencial/cena-camera",
];
const { Camera, LayoutDaCena } = loadScripts(FILES.map((name) => `jogos_web/${name}.js`));

const FRAME = 1 / 60;

test("the photo freezes in time, with the line in view and only the winner past it", () => {
  // Where the runners were shown, and where the rules had them when side 1 won.
  const finishes = [
    [
      [999, 998.9],
      [1000.1, 1000.2],
    ],
    [
      [995, 882],
      [995, 1002],
    ],
    [
      [100, 999],
      [100, 1000],
    ],
  ];
  for (const [before, after] of finishes) {
    const layout = LayoutDaCena.de("vertical", 1920);
    const camera = new Camera(layout, 1000);
    for (let t = 0; t < 5; t += FRAME) camera.atualizar(FRAME, before);
    camera.fotoFinish(1);
    for (let t = 0; t < 4; t += FRAME) camera.atualizar(FRAME, after);
    const line = camera.xDe(1000, layout.pistaBase);
    assert.ok(camera.foto.congelou && camera.ritmo === 0, `frozen after ${after}`);
    assert.ok(camera.vis[1] >= 1000 && camera.vis[0] < 1000, `shown at ${camera.vis}`);
    assert.ok(line > 0 && line < layout.W, `line at ${line}`);
  }
});
