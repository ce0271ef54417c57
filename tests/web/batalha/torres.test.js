import assert from "node:assert/strict";
import test from "node:test";
import { loadScripts, plain } from "../../support/scripts.js";
import { gift, loadBattle } from "./scope.js";

const PARTS = ["medidas", "pecas", "torre", "escala", "efeitos", "golpes"];
const { sorteador } = loadScripts(["jogos_web/comum/live.js"]);

/** The towers with no canvas and no sound, fed by real rules. */
function start() {
  const { Batalha, Config, Torres } = loadBattle(
    [...PARTS.map((part) => `torres/${part}`), "torres"],
    {
      Som: new Proxy({}, { get: () => () => {} }),
      Pintor: class {
        pintar() {}
      },
    },
  );
  const { config } = Config.carregar();
  const battle = new Batalha(config);
  Torres.montar(null, config);
  const show = (happenings) => {
    for (const happening of happenings) {
      if (happening.tipo === "ataque") Torres.atacar(happening);
      if (["pontos", "tijolinho"].includes(happening.tipo)) Torres.empilhar(happening);
    }
  };
  const play = (seconds) => {
    for (let frame = 0; frame < seconds * 20; frame++) Torres.quadro(0.05);
  };
  return { battle, Torres, show, play };
}

test("a gift is split by its price and its combo", () => {
  for (const [coins, quantidade, pieces] of [
    [10, 10, Array(8).fill("tijolo 1.25")],
    [30, 1, ["bloco 30"]],
    [150, 5, Array(3).fill("grande 50")],
    [1000, 1, Array(4).fill("mega 250")],
    [2000, 1, Array(5).fill("mega 400")],
  ]) {
    const { battle, Torres, show } = start();
    show(battle.presente(gift(0, coins, { quantidade })));
    assert.deepEqual(
      plain(Torres.torres[0].fila.map(({ tipo, m }) => `${tipo.nome} ${m}`)),
      pieces,
    );
  }
});

test("the winning tower is drawn taller, under the ceiling, and the other stays visible", () => {
  for (const [bricks, coins] of [
    [40, 12],
    [1, 29_999],
    [600, 130],
  ]) {
    const { battle, Torres, show, play } = start();
    show(battle.presente(gift(1, coins)));
    for (let i = 0; i < bricks; i++) show(battle.comentario({ id: `fã ${i}`, texto: "1" }));
    play(10);
    const [behind, ahead] = Torres.torres.map(({ px }) => px);
    assert.ok(behind >= 10 && behind < ahead, `${behind} against ${ahead}`);
    assert.ok(ahead <= Torres.L.chao - Torres.L.teto + 1);
  }
});

test("an attack slices the top piece only when it hits", () => {
  const { battle, Torres, show, play } = start();
  show(battle.presente(gift(1, 50)));
  play(1);
  Torres.atacar({ ataque: "bola", alvo: 1, metros: 30 });
  play(0.7);
  assert.equal(Torres.alturas()[1], 50);
  play(0.2);
  assert.deepEqual([Torres.alturas()[1], Torres.torres[1].pecas[0].m], [20, 20]);
});

test("at rest the drawn heights are the rules', through any rush, reset and end of round", () => {
  const { battle, Torres, show, play } = start();
  const random = sorteador(3);
  const any = (list) => list[Math.floor(random() * list.length)];
  const rush = () => {
    for (let i = any([1, 6, 150]); i > 0; i--) {
      const quantidade = any([1, 1, 3, 7, 30]);
      show(
        battle.presente(gift(any([0, 1]), any([1, 1, 10, 100, 3000]) * quantidade, { quantidade })),
      );
      show(battle.comentario({ id: String(random()), texto: any(["1", "2"]) }));
      play(any([0, 0, 0.05]));
    }
  };
  for (let round = 0; round < 24; round++) {
    rush();
    if (round % 3 === 0) {
      const { vencedor, pontos } = battle.encerrar();
      Torres.encerrar(vencedor);
      assert.deepEqual(
        plain(Torres.alturas()),
        plain(pontos.map((m, side) => (side === vencedor ? m : 0))),
      );
      battle.novaRodada();
      rush();
      Torres.zerar();
    } else if (round % 3 === 1) {
      battle.novaRodada();
      Torres.zerar();
    }
    play(8);
    assert.deepEqual(plain(Torres.alturas()), plain(battle.alturas()), `round ${round}`);
  }
});

test("the ruler marks metres where they stand on the taller tower, clear of the distance line", () => {
  const { Regua, CENAS } = loadBattle(["torres/medidas", "torres/regua"]);
  const tall = {
    px: 320,
    altura: 20,
    pecas: [
      { m: 10, h: 300, y: 150 },
      { m: 10, h: 20, y: 310 },
    ],
  };
  const scene = {
    torres: [{ px: 0, altura: 0, pecas: [] }, tall],
    escala: { esc: 30 },
    L: CENAS.vertical,
  };
  const marks = (falta) => plain(Regua.marcas(scene, falta).map(({ metros, y }) => [metros, y]));
  assert.deepEqual(marks(null), [
    [5, 1500],
    [10, 1350],
    [25, 1180],
    [30, 1030],
  ]);
  assert.deepEqual(marks({ y: 1190 }), [
    [5, 1500],
    [10, 1350],
    [30, 1030],
  ]);
});
