import assert from "node:assert/strict";
import { createRequire } from "node:module";
import test from "node:test";
import { setImmediate as settle } from "node:timers/promises";
import { giftPacket, packet } from "../../support/feed.js";
import { steppedGlobals } from "../../support/page-clock.js";
import { loadScripts, plain } from "../../support/scripts.js";

const { normalizarEvento } = createRequire(import.meta.url)("../../../web/jogos_web/comum/live.js");

const status = (mode) => packet("bridge_status", null, { mode });
const chat = (user, text = "oi") => packet("chat", user, { text });

/** Connects in a page inside a parent frame, and collects everything that leaves the client. */
function connect(search = "", options = {}) {
  const seen = { sockets: [], events: [], packets: [], states: [], health: [], parent: [] };
  const globals = {
    ...steppedGlobals(),
    console: { error() {} },
    location: { search, pathname: "/jogos_web/flappy/index.html" },
    parent: { postMessage: (message) => seen.parent.push(plain(message)) },
    BroadcastChannel: class {
      postMessage = (report) => seen.health.push(plain(report));
      close() {}
    },
    WebSocket: class {
      constructor() {
        seen.sockets.push(this);
      }
      close() {
        this.closed = true;
        this.onclose?.();
      }
    },
  };
  const live = loadScripts(["jogos_web/comum/live.js"], globals).conectarLive({
    aoEvento: (event) => seen.events.push(plain(event)),
    aoPacote: (raw) => seen.packets.push(raw.type),
    aoEstado: (state) => seen.states.push(state),
    ...options,
  });
  const text = (item) => (typeof item === "string" ? item : JSON.stringify(item));
  return {
    ...seen,
    live,
    step: globals.pageClock.step,
    send: (...items) =>
      items.forEach((item) => seen.sockets.at(-1).onmessage({ data: text(item) })),
    log: () => seen.parent.flatMap(({ linha }) => linha ?? []),
  };
}

test("amounts become whole numbers with a floor", () => {
  const gift = (data) => Object.values(normalizarEvento(packet("gift", "ana", data)).presente);
  assert.deepEqual(gift({ name: "Rose", count: 10, coins: 1, total_coins: 0 }), [
    "Rose",
    1,
    10,
    10,
  ]);
  assert.deepEqual(gift({ name: "GG", count: -2, coins: 2.5 }), ["GG", 3, 1, 3]);
  assert.deepEqual(gift({ coins: "muito", count: {}, total_coins: 7 }), ["", 0, 1, 7]);
  assert.equal(normalizarEvento(packet("like", "ana", { count: 0 })).curtidas, 1);
  const given = { tipo: "presente", presente: { moedas: 5, total: 0 } };
  assert.equal(normalizarEvento(given).presente.total, 0);
});

test("a viewer always has an id and a name, and only a web picture", () => {
  for (const [user, expected] of [
    [null, ["anônimo", "anônimo", null]],
    [{ id: 42, nickname: "" }, ["42", "42", null]],
    [{ id: "", nickname: " Ana ", avatar: "data:image/png," }, ["Ana", "Ana", null]],
    [{ nome: "Bia", foto: "https://127.0.0.1/b.png" }, ["Bia", "Bia", "https://127.0.0.1/b.png"]],
  ]) {
    assert.deepEqual(Object.values(normalizarEvento(chat(user)).usuario), expected);
  }
});

test("the address chooses the source and wins over the options", () => {
  for (const [search, address] of [
    ["?ws=+8766", "ws://127.0.0.1:8766"],
    ["?ws=wss://127.0.0.1/feed", "wss://127.0.0.1/feed"],
    ["?ws=1", "ws://127.0.0.1:1111"],
    ["?ws=localhost:8766&canal=abcde", "ws://127.0.0.1:1111"],
    ["?canal=Abcdef", "ws://127.0.0.1:1111"],
    ["?canal=abc123&relay=http://127.0.0.1:9//", "http://127.0.0.1:9/pull_bruto"],
  ]) {
    assert.equal(connect(search, { ws: "ws://127.0.0.1:1111" }).live.endereco, address, search);
  }
  for (const [search, demo, state] of [
    ["?demo=", false, "demo"],
    ["?demo=0", true, "conectando"],
    ["", {}, "demo"],
    ["", { ligado: false }, "conectando"],
  ]) {
    assert.equal(connect(search, { demo }).live.estado, state, search);
  }
});

test("a lost feed is retried on one socket, ever later, until it opens or is stopped", () => {
  const { live, sockets, states, step } = connect();
  const retriesAfter = (ms) => {
    const before = sockets.length;
    sockets.at(-1).onclose();
    step(ms - 1);
    assert.equal(sockets.length, before);
    step(1);
    assert.equal(sockets.length, before + 1);
  };
  [1500, 2250, 3375, 5000, 5000].forEach(retriesAfter);
  sockets.at(-1).onopen();
  retriesAfter(1500);
  assert.deepEqual(states, ["desconectado", "conectado", "desconectado"]);

  sockets.at(-1).onclose();
  live.parar();
  step(60_000);
  assert.equal(sockets.length, 7);
});

test("junk is dropped, and a game that throws is reported without stopping the feed", () => {
  const { live, send, packets, health, log } = connect("", {
    aoEvento({ texto }) {
      if (texto === "quebra") throw new Error("ops");
    },
  });
  send("{", "null", "7", "[]", { type: "constructor" }, { type: "gift", user: null, data: null });
  send(
    packet("conector_estado", null, { estado: "religando" }),
    chat("ana", "quebra"),
    chat("bia"),
  );
  assert.deepEqual(packets, [undefined, "constructor", "gift", "chat", "chat"]);
  assert.ok(log().includes("ERRO no jogo ao tratar comentario: ops"));
  assert.deepEqual(health.at(-1), {
    game: "flappy",
    recebidos: 3,
    comentarios: 2,
    presentes: 1,
    erros: 1,
    ultimoEvento: live.diagnostico.ultimoEvento,
    ultimoErro: "ops",
    estado: "conectando",
    conector: "religando",
    modo: "live",
  });
});

test("the parent frame hears of every event, but only the feed's count in the totals", () => {
  const { live, send, parent, log } = connect();
  send(
    giftPacket("ana", "Rose", 1, 10),
    packet("like", "bia", { count: 7 }),
    packet("follow", "bia"),
  );
  // The cut counts characters, so a long comment never ends in half an emoji.
  for (const texto of ["x".repeat(99), `${"x".repeat(79)}😀😀`, "👍".repeat(90)]) {
    live.simular({ tipo: "comentario", usuario: { nome: "eu" }, texto });
  }
  assert.deepEqual(log(), [
    "presente @ana: Rose x10 (10 moedas)",
    "seguiu @bia",
    `comentario @eu: ${"x".repeat(80)}`,
    `comentario @eu: ${"x".repeat(79)}😀`,
    `comentario @eu: ${"👍".repeat(80)}`,
  ]);
  const totals = parent.filter(({ quorrinplay }) => quorrinplay === "resumo");
  assert.deepEqual(totals.slice(1), [
    { quorrinplay: "resumo", moedas: 10, comentarios: 0, curtidas: 7 },
  ]);
});

test("only the simulator's viewers make a live a simulation", () => {
  const withPicture = { id: "mock123", nickname: "m", avatar: "https://127.0.0.1/m.png" };
  for (const [packets, mode] of [
    [[chat("mock7"), chat("ana")], "mock"],
    [[status("mock"), chat("ana")], "mock"],
    [[chat(withPicture)], "live"],
    [[status("live"), chat("mock123")], "live"],
    [[chat("mock7"), status("live"), chat("mock7")], "live"],
  ]) {
    const { live, send, events } = connect();
    send(...packets);
    assert.deepEqual([live.modo, events.at(-1).simulado], [mode, mode === "mock"]);
  }
});

test("the mode is forgotten when the socket reopens", () => {
  for (const [first, viewer, simulated] of [
    ["mock", "ana", false],
    ["live", "mock1", true],
  ]) {
    const { send, sockets, step, events } = connect();
    send(status(first));
    sockets[0].onclose();
    step(1500);
    sockets[1].onopen();
    send(chat(viewer));
    assert.equal(events[0].simulado, simulated);
  }
});

test("the demo audience replaces the feed for good", () => {
  const { live, sockets, states, events, step } = connect("", {
    demo: { ligado: false, nicks: ["zé"] },
  });
  live.ligarDemo().ligarDemo();
  step(400);
  assert.deepEqual(
    events.map(({ usuario }) => usuario.nome),
    ["zé"],
  );
  step(20_000);
  assert.deepEqual([sockets.length, sockets[0].closed, states], [1, true, ["demo"]]);
  assert.equal(live.diagnostico.recebidos, 0);
});

test("the relay is followed by its cursor, without replays", async () => {
  const reply = (seq, text, estado) => ({
    ok: true,
    json: async () => ({ seq, eventos: [chat("ana", text)], conector: { estado } }),
  });
  const replies = [
    reply(40, "antiga", "conectado"),
    reply(42, "nova", "conectado"),
    reply(3, "recontada"),
    { ok: false, status: 503 },
    reply(4, "seguinte", "conectado"),
  ];
  const asked = [];
  const { live, events, states, step, log } = connect("?canal=abc123&relay=http://127.0.0.1:9", {
    async fetch(address, { headers }) {
      asked.push(`${headers["x-canal"]} ${address.split("?")[1]}`);
      return replies.shift();
    },
  });
  for (const wait of [700, 700, 700, 1500, 0]) {
    await settle();
    step(wait);
  }
  live.parar();
  step(60_000);
  assert.deepEqual(
    asked,
    [0, 40, 42, 3, 3].map((since) => `abc123 since=${since}`),
  );
  assert.deepEqual(
    events.map(({ texto }) => texto),
    ["nova", "seguinte"],
  );
  assert.deepEqual(states, ["conectado", "conectando", "desconectado", "conectado"]);
  assert.ok(
    log().includes("conector da nuvem: parado") && log().includes("relay não respondeu: 503"),
  );
});
