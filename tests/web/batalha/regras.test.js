import assert from "node:assert/strict";
import test from "node:test";
import { plain } from "../../support/scripts.js";
import { gift, loadBattle } from "./scope.js";

const NO_ATTACKS = { ataque: { maxPct: 0 } };
const types = (happenings) => plain(happenings).map(({ tipo }) => tipo);
const heights = (battle) => plain(battle.alturas());

function start(saved) {
  const { Batalha, Config } = loadBattle([], { saved });
  return new Batalha(Config.carregar().config);
}

test("an attack is limited by the gift, by its tier and by the setting", () => {
  for (const [rival, send, removed, saved] of [
    [800, gift(0, 9), undefined],
    [800, gift(0, 10), ["vento", 5]],
    [800, gift(0, 1000), ["bola", 224]],
    [100, gift(0, 3000), ["terremoto", 40]],
    [100, gift(0, 3000), ["terremoto", 10], { ataque: { maxPct: 10 } }],
    [100, gift(0, 3000), undefined, NO_ATTACKS],
    [6, gift(0, 10), undefined],
    [800, gift(0, 1, { faixa: 3 }), ["terremoto", 0.8]],
    [800, gift(0, 1000, { faixa: 4 }), undefined],
  ]) {
    const battle = start(saved);
    battle.presente(gift(1, rival));
    const attack = battle.presente(send).find(({ tipo }) => tipo === "ataque");
    assert.deepEqual(attack && [attack.ataque, attack.metros], removed);
    assert.deepEqual(heights(battle), [send.moedas, rival - (removed?.[1] ?? 0)]);
  }
});

test("a lead change needs a former leader and enough metres, and the goal is met once", () => {
  const battle = start(NO_ATTACKS);
  for (const [side, coins, expected] of [
    [0, 29, ["pontos"]],
    [1, 30, ["pontos"]],
    [0, 2, ["pontos", "virada"]],
    [1, 1, ["pontos"]],
    [0, 2938, ["pontos", "meta"]],
    [0, 1, ["pontos"]],
  ]) {
    assert.deepEqual(types(battle.presente(gift(side, coins))), expected);
  }
});

test("streaks, the biggest piece and big gifts are marked", () => {
  const battle = start();
  for (const [side, coins, agora, expected] of [
    [0, 98, 0, [1, true, false]],
    [0, 98, 24_999, [2, false, false]],
    [0, 99, 49_999, [1, true, true]],
    [1, 1, 50_000, [1, false, false]],
  ]) {
    const [{ sequencia, maior, destaque }] = battle.presente(gift(side, coins, { agora }));
    assert.deepEqual([sequencia, maior, destaque], expected);
  }
});

test("out of safe mode the side far behind gets one doubled gift, then waits", () => {
  const open = (modoSeguro) => {
    const battle = start({ ...NO_ATTACKS, modoSeguro });
    battle.presente(gift(1, 50));
    battle.presente(gift(0, 150));
    return battle;
  };
  assert.equal(open(true).dobro, null);
  const battle = open(false);
  assert.equal(battle.presente(gift(0, 50))[0].dobrado, false);
  assert.deepEqual(types(battle.presente(gift(1, 10, { agora: 9_999 }))), ["pontos", "dobroFim"]);
  assert.deepEqual([heights(battle), battle.top(1)[0].pontos], [[200, 70], 60]);
  const ticks = [54_998, 54_999, 64_998, 64_999].map((agora) => types(battle.tique(agora)));
  assert.deepEqual(ticks, [[], ["dobro"], [], ["dobroFim"]]);
});

test("bricks are rationed for each round, and make nobody a donor", () => {
  const battle = start();
  const comment = (agora) => battle.comentario({ id: "__proto__", texto: "1", agora });
  for (let second = 0; second < 200; second++) comment(second * 1000);
  battle.curtida({ id: "bia", curtidas: 600, agora: 0 });
  battle.seguiu({ id: "bia" });
  assert.deepEqual(heights(battle), [6, 1.5]);
  assert.deepEqual([battle.resultado().mvp, battle.maior], [null, null]);
  battle.novaRodada();
  comment(200_000);
  battle.seguiu({ id: "bia" });
  assert.deepEqual(heights(battle), [0.2, 0]);
});

test("a held gift enters, and attacks, when its sender picks a side", () => {
  const battle = start();
  battle.presente(gift(0, 500));
  assert.deepEqual(types(battle.presente({ id: "ana", presente: "Corgi", moedas: 100 })), [
    "pendente",
  ]);
  const released = battle.comentario({ id: "ana", texto: "verde" });
  assert.deepEqual(types(released), ["escolha", "pontos", "ataque", "tijolinho"]);
  assert.deepEqual(heights(battle), [440, 100.2]);
});

test("a round ends with a winner and an MVP, or tied after its overtimes", () => {
  const battle = start(NO_ATTACKS);
  assert.equal(battle.fimDoTempo(), "recomecar");
  battle.presente(gift(0, 10));
  battle.presente(gift(1, 10));
  assert.deepEqual([battle.fimDoTempo(2), battle.fimDoTempo(3)], ["prorrogar", "encerrar"]);
  const summary = ({ vencedor, mvp, serie }) => plain([vencedor, mvp?.id, serie]);
  assert.deepEqual(summary(battle.encerrar()), [-1, undefined, [0, 0]]);
  battle.presente(gift(1, 10, { id: "depois", agora: 1 }));
  assert.deepEqual(summary(battle.encerrar()), [1, "fã1", [0, 1]]);
});

test("the distance is taken from the heights as shown", () => {
  const { faltaEntre } = loadBattle();
  assert.deepEqual(plain(faltaEntre([41.3, 4.24])), { lado: 1, metros: 36.8 });
  assert.equal(faltaEntre([9.96, 10.04]), null);
});

test("settings: the URL wins, ultra safe is safe, and an old save loses its sides' gifts", () => {
  const load = (page) => plain(loadBattle([], page).Config.carregar().config);
  const lados = [{ nome: "Azul", comandos: ["a"], presente: { nome: "Velho" }, falas: ["x.mp3"] }];
  const old = load({
    search: "?rodada=30&meta=0",
    saved: { lados, ultraSeguro: true, modoSeguro: false },
  });
  assert.deepEqual([old.rodada.segundos, old.meta.moedas, old.modoSeguro], [30, 0, true]);
  const side = ({ lados: [{ nome, comandos, presente, falas }] }) => [
    nome,
    comandos[0],
    presente.nome,
    falas,
  ];
  assert.deepEqual(side(old), ["Azul", "1", "Rosa", []]);
  assert.deepEqual(side(load({ saved: { lados, comentario: {} } })), ["Azul", "a", "Velho", []]);
});
