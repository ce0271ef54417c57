import assert from "node:assert/strict";
import { webcrypto } from "node:crypto";
import { test } from "node:test";
import { giftPacket, packet } from "../../support/feed.js";
import { plain } from "../../support/scripts.js";
import { loadLauncherScripts } from "./scope.js";

const MODULES = ["contagem", "feed", "historico", "metricas", "sessao", "preview"];
const FILES = [...MODULES.map((name) => `ponte/${name}.js`), "beta-bridge.js"];

/** The command layer over a scripted launcher, feed and account. */
function startBridge({ inShell = true } = {}) {
  const world = { userId: 7, running: false, sockets: [], uploads: [], channel: {} };
  world.native = {
    connector_start: () => (world.running = true),
    connector_stop: () => (world.running = false),
    connector_status: () => ({ running: world.running, log: "", games: [] }),
    shop_request: ({ payload }) => world.uploads.push(plain(payload.sessions)),
  };
  const invoke = async (name, args) => world.native[name](args);
  const { scripts, pass } = loadLauncherScripts(FILES, {
    Nativo: inShell ? { invoke } : {},
    VexloAccount: { currentUserId: () => world.userId },
    crypto: webcrypto,
    console: { warn() {} },
    addEventListener() {},
    BroadcastChannel: function () {
      return world.channel;
    },
    WebSocket: function () {
      world.sockets.push(this);
      this.close = () => (this.closed = true);
    },
  });
  const bridge = scripts.VexloBeta;
  return Object.assign(world, {
    bridge,
    pass,
    run: async (name, args) => plain(await bridge.invoke(name, args)),
    stored: (key) => plain(bridge.read(key, [])),
    async start(command = "iniciar_live") {
      await bridge.invoke(command, { usuario: "ana" });
      world.sockets.at(-1).onopen();
    },
    send(...packets) {
      for (const item of packets) {
        const data = typeof item === "string" ? item : JSON.stringify(item);
        world.sockets.at(-1).onmessage({ data });
      }
    },
  });
}

const refusedWith = (promise, text) => assert.rejects(promise, (error) => error === text);

test("a live's packets add up to its record and its metrics", async () => {
  const { start, send, pass, run, stored, uploads } = startBridge();
  await start();
  send(
    ...["not json", "null", packet("viewers", null), packet("constructor", "bia")],
    ...[packet("chat", "bia"), packet("chat", "mock12"), packet("follow", "bia")],
    ...[packet("like", "bia", { count: 15 }), packet("like", "bia", { count: "x" })],
    packet("share", "bia"),
    giftPacket("__proto__", "Rosa", 10, 2),
    packet("gift", "constructor", { total_coins: 0, coins: 5, count: 3 }),
    giftPacket("__proto__", "GG", 1),
    packet("gift", null),
  );
  const { sessao, status } = await run("estado");
  assert.equal(status.eventos, 9);
  assert.equal(sessao.tiktok_conectado, true);
  const anonymous = { nickname: "Espectador", presente: "Presente", quantidade: 1, moedas: 0 };
  assert.deepEqual(sessao.ultimo, { seq: 4, ...anonymous });

  await pass(10_000);
  await run("parar");
  await pass();
  const [live] = stored("lives");
  assert.deepEqual(await run("top_doadores", { desde: live.inicio, ate: live.fim }), [
    { nickname: "__proto__", moedas: 21, presentes: 2 },
    { nickname: "constructor", moedas: 15, presentes: 1 },
    { nickname: "Espectador", moedas: 0, presentes: 1 },
  ]);
  const started_at = Math.floor(live.inicio);
  const span = { started_at, ended_at: started_at + 10, duration_seconds: 10 };
  const counts = { interactions: 9, comments: 1, likes: 16, follows: 1, shares: 1, gifts: 4 };
  const summary = { id: live.id_live, game: "batalha", ...span, ...counts, gift_coins: 36 };
  assert.deepEqual(uploads, [[summary]]);
  assert.deepEqual(stored("metrics.pending"), []);
});

test("a gift is worth its total, else its price times its count, which is 1 only when missing or no number", async () => {
  const cases = [
    { data: { coins: 5, count: 3, total_coins: 0 }, moedas: 15, quantidade: 3 },
    { data: { coins: 5, count: 2, total_coins: 7 }, moedas: 7, quantidade: 2 },
    { data: { coins: 5, count: 2, total_coins: "x" }, moedas: 10, quantidade: 2 },
    { data: { coins: 5, count: 0 }, moedas: 0, quantidade: 0 },
    { data: { coins: 5 }, moedas: 5, quantidade: 1 },
    { data: { coins: 5, count: null }, moedas: 5, quantidade: 1 },
    { data: { coins: 5, count: "x" }, moedas: 5, quantidade: 1 },
    { data: { coins: -5, count: 2 }, moedas: 0, quantidade: 2 },
    { data: {}, moedas: 0, quantidade: 1 },
  ];
  const { start, send, run } = startBridge();
  await start("testar_sem_live");
  let before = 0;
  for (const { data, moedas, quantidade } of cases) {
    send(packet("gift", "bia", data));
    const { sessao } = await run("estado");
    const seen = { moedas: sessao.moedas - before, quantidade: sessao.ultimo.quantidade };
    assert.deepEqual(seen, { moedas, quantidade }, JSON.stringify(data));
    assert.equal(sessao.ultimo.moedas, moedas);
    before = sessao.moedas;
  }
});

test("only real lives of ten seconds are kept, and only an account's are reported", async () => {
  const cases = [
    { command: "iniciar_live", ms: 9_900, userId: 7, lives: 0, reports: 0 },
    { command: "testar_sem_live", ms: 60_000, userId: 7, lives: 0, reports: 0 },
    { command: "iniciar_live", ms: 10_100, userId: null, lives: 1, reports: 0 },
    { command: "iniciar_live", ms: 10_100, userId: 0, lives: 1, reports: 1 },
  ];
  for (const { command, ms, userId, lives, reports } of cases) {
    const world = Object.assign(startBridge(), { userId });
    await world.start(command);
    await world.pass(ms);
    world.running = false;
    assert.equal((await world.run("estado")).modo, null);
    assert.deepEqual([world.stored("lives").length, world.uploads.length], [lives, reports]);
  }
});

test("a new session starts from zero, but gift numbers keep growing", async () => {
  const { start, send, run } = startBridge();
  await start("testar_sem_live");
  for (let i = 0; i < 105; i++) send(giftPacket("mock1", "Rose", 1));
  await run("parar");
  const { sessao } = await run("estado");
  assert.deepEqual([sessao.moedas, sessao.recentes.length, sessao.recentes[0].seq], [105, 100, 6]);

  await start();
  send(giftPacket("bia", "Rose", 1));
  const next = (await run("estado")).sessao;
  assert.deepEqual([next.moedas, next.ultimo.seq], [1, 106]);
});

test("the feed is retried after a drop, but not once a simulator poses as the live", async () => {
  const { start, send, pass, run, sockets, bridge } = startBridge();
  await start();
  sockets[0].onclose();
  assert.equal(bridge.diagnostics.tiktok, "religando");
  await pass(1499);
  assert.equal(sockets.length, 1);
  await pass(1);
  sockets[1].onopen();
  assert.equal(bridge.diagnostics.tiktok, "conectando");
  send(packet("chat", "bia"));
  assert.equal(bridge.diagnostics.tiktok, "conectado");

  send(packet("conector_estado", null, { estado: "live_offline" }));
  assert.equal((await run("estado")).sessao.estado_tiktok, "live_offline");
  send(packet("bridge_status", null, { mode: "mock" }));
  sockets[1].onclose?.();
  await pass(60_000);
  assert.deepEqual([sockets.length, sockets[1].closed], [2, true]);
  assert.equal((await run("estado")).status.feeder_conectado, false);
});

test("a feed refused at the start, as the connector is still starting, is no drop once open", async () => {
  const { bridge, pass, run, sockets } = startBridge();
  await bridge.invoke("testar_sem_live", { usuario: "" });
  sockets[0].onclose();
  await pass(1500);
  sockets[1].onopen();
  assert.equal(bridge.diagnostics.tiktok, "conectando");
  assert.equal((await run("estado")).sessao.estado_tiktok, "conectando");
});

test("a late status from before the start does not end the new session", async () => {
  const { native, start, run, bridge } = startBridge();
  let answer;
  native.connector_status = () => new Promise((resolve) => (answer = resolve));
  const poll = run("estado");
  await start();
  answer({ running: false, log: "", games: [] });
  await poll;
  assert.equal(bridge.mode, "live");
});

test("refusals are sentences and leave the session as it was", async () => {
  const { native, start, run, bridge } = startBridge();
  await refusedWith(run("toString"), "Recurso ainda não integrado: toString");
  await run("escolher_jogo", { jogo: "ilha" });
  await refusedWith(run("testar_sem_live"), "Os jogos Roblox estão em preparação.");
  await run("escolher_jogo", { jogo: "urna" });
  await start();
  await refusedWith(run("testar_sem_live"), "Pare a sessão atual antes de iniciar outra.");
  native.connector_stop = () => Promise.reject("Não parou.");
  await refusedWith(run("parar"), "Não parou.");
  assert.equal(bridge.mode, "live");

  const outside = startBridge({ inShell: false }).run;
  await refusedWith(
    outside("iniciar_live"),
    "A conexão real está disponível no aplicativo instalado.",
  );
  await refusedWith(outside("abrir_pasta_registros"), "Disponível no aplicativo instalado.");
  await refusedWith(
    outside("abrir_jogo_web", { id: "urna" }),
    "Use o aplicativo instalado para jogar.",
  );
  assert.equal(await outside("conferir_atualizacao"), null);
});

test("the metrics queue survives a failure, goes in batches and waits for its account", async () => {
  const { bridge, native, pass, stored, uploads } = startBridge();
  const entry = (user_id, id) => ({ user_id, session: { id } });
  const mine = Array.from({ length: 45 }, (_, i) => entry(7, `s${i}`));
  bridge.write("metrics.pending", [entry(8, "s0"), ...mine]);

  const accept = native.shop_request;
  native.shop_request = () => Promise.reject("Sem conexão.");
  await bridge.syncMetrics();
  assert.deepEqual(plain(bridge.metricsSync), { pending: 46, error: "Sem conexão." });

  native.shop_request = accept;
  await Promise.all([pass(60_000), bridge.syncMetrics()]);
  assert.deepEqual(
    uploads.map((batch) => batch.length),
    [20, 20, 5],
  );
  assert.deepEqual(stored("metrics.pending"), [entry(8, "s0")]);
  assert.equal(bridge.metricsSync.error, "");
});

test("the current game's health report counts for ten seconds", async () => {
  const { bridge, channel, pass } = startBridge();
  channel.onmessage({ data: { game: "batalha", presentes: 3 } });
  channel.onmessage({ data: { game: "urna", presentes: 9 } });
  await pass(9_999);
  assert.equal(bridge.diagnostics.game.presentes, 3);
  await pass(1);
  assert.equal(bridge.diagnostics.game, null);
});
