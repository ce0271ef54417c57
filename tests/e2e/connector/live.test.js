import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { test } from "node:test";
import * as audience from "../../stand-ins/tiktok/messages.js";
import { encode } from "../../stand-ins/tiktok/wire.js";
import { connectToFeed, startConnector } from "../../support/connector.js";
import { countedIn, startLive } from "../../support/live.js";
import { until } from "../../support/wait.js";

const viewer = (id) => ({
  id,
  nickname: id.toUpperCase(),
  avatar: `https://pictures.invalid/${id}.webp`,
});

/** Joins the live and the feed. `heard` pushes messages and gives the packets that they cause. */
async function watchLive(t, options) {
  const live = await startLive(t, options);
  await until(() => live.recorded().some(({ type }) => type === "bridge_status"), "the connection");
  const feed = await connectToFeed(t, live.connector.port);
  await countedIn(feed.socket);

  async function heard(messages, frameOptions) {
    const before = feed.frames.length;
    live.tiktok.push.send([...messages, audience.comment("end", "end")], frameOptions);
    await until(() => feed.packets().slice(before).at(-1)?.data.text === "end", "the packets");
    const packets = feed.packets().slice(before, -1);
    return packets.map(({ type, user, data }) => [type, user, data]);
  }
  return { ...live, feed, heard };
}

test("a whole live over TLS, with a drop, an end and a return", async (t) => {
  const { tiktok, connector, feed, heard, recorded, states, lines } = await watchLive(t, {
    tls: true,
    user: "@streamer",
    env: { QUORRINPLAY_SIGN_KEY: " my-key\n" },
  });
  assert.equal(tiktok.requestsTo("/webcast/fetch")[0].headers["x-api-key"], "my-key");

  const combo = [1, 4, 9].map((count) => audience.gift("bia", { coins: 5, count, ended: false }));
  const actions = [
    audience.comment("ana", 'olá "gente" 🎉'),
    ...combo,
    audience.gift("bia", { coins: 5, count: 10 }),
    audience.viewers(321),
    audience.like("caio", 15, 9_000_000_000),
    audience.follow("davi"),
    audience.share("eva"),
  ];
  assert.deepEqual(await heard(actions, { gzip: true, need_ack: true }), [
    ["chat", viewer("ana"), { text: 'olá "gente" 🎉' }],
    ["gift", viewer("bia"), { name: "Rose", count: 10, coins: 5, total_coins: 50 }],
    ["like", viewer("caio"), { count: 15, total: 9_000_000_000 }],
    ["follow", viewer("davi"), {}],
    ["share", viewer("eva"), {}],
  ]);
  assert.deepEqual(recorded().find(({ type }) => type === "viewers").data, { total: 321 });

  const returns = () => feed.packets().filter(({ type }) => type === "bridge_status");
  tiktok.push.drop();
  await until(() => returns().length === 1, "the return after the drop");
  tiktok.push.send([audience.control("STREAM_ENDED")]);
  await until(() => returns().length === 2, "the next live");
  assert.deepEqual(returns()[1].data, { mode: "live", tiktok_user: "streamer" });
  assert.equal((await heard([audience.follow("ana")])).length, 1);

  assert.equal(await connector.kill("SIGINT"), 0);
  await until(() => tiktok.push.closeCodes.length === 3, "the last close");
  assert.deepEqual(tiktok.push.closeCodes, [1006, 1000, 1000]);
  assert.deepEqual(states(), [
    ...["conectando", "conectado"],
    ...["conectando", "conectado", "religando", "live_offline"],
    ...["conectando", "conectado"],
  ]);
  assert.deepEqual(lines(), [
    "ligado na live de @streamer",
    "problema de rede ao conectar.",
    "tentando novamente em 5s...",
    "conectando a @streamer (tentativa 2/6)...",
    "ligado na live de @streamer",
    "a live caiu — tentando religar sozinho...",
    "conexão com @streamer encerrada normalmente.",
    "tentando de novo em 15s...",
    "ligado na live de @streamer",
    "encerrando...",
  ]);
});

test("sparse messages get their defaults", async (t) => {
  const { heard } = await watchLive(t);
  const nameless = { id: "7000000000000000009", nickname: "7000000000000000009", avatar: null };
  const messages = [
    { method: "WebcastChatMessage" },
    { method: "WebcastLikeMessage", fields: { user: { id: nameless.id } } },
    { method: "WebcastGiftMessage", fields: { user: {} } },
  ];
  assert.deepEqual(await heard(messages), [
    ["chat", null, { text: "" }],
    ["like", nameless, { count: 1, total: 0 }],
    [
      "gift",
      { id: "", nickname: "anônimo", avatar: null },
      { name: "", count: 1, coins: 0, total_coins: 0 },
    ],
  ]);
});

test("a corrupt or unknown message costs only itself, and bad text is repaired", async (t) => {
  const { connector, heard, states } = await watchLive(t);
  const badText = encode("WebcastChatMessage", { user: audience.viewer("ana"), content: "a?b" });
  badText[badText.indexOf("a?b") + 1] = 0xff;
  const messages = [
    { method: "WebcastGiftMessage", payload: Buffer.from([0x3a, 0x7f]) },
    { method: "WebcastFutureMessage", payload: Buffer.from([0xff]) },
    { method: "WebcastChatMessage", payload: badText },
  ];

  assert.deepEqual(await heard(messages), [["chat", viewer("ana"), { text: "a\ufffdb" }]]);
  assert.deepEqual(states(), ["conectando", "conectado"]);
  assert.ok(!readFileSync(connector.recordingPath()).includes(0xff));
  await until(() => connector.stderr.includes("Failed to parse WebcastGiftMessage payload (2 b"));
});

test("a spy records one session without names, and sums it up", async (t) => {
  const { tiktok, connector, recorded, states } = await startLive(t, { args: ["--espiar"] });
  await tiktok.entered();
  tiktok.push.send([audience.gift("doadora", { coins: 7, count: 111 }), audience.viewers(12)]);
  tiktok.push.close(1000);

  assert.equal(await connector.ended, 0);
  assert.match(connector.recordingPath(), /espiao\/streamer_/);
  assert.deepEqual(states(), ["conectando", "conectado", "religando"]);
  assert.match(
    JSON.stringify(recorded().find(({ type }) => type === "gift").user),
    /^{"id":"\w{10}"}$/,
  );
  assert.match(connector.stdout, /encerrada normalmente\.\n[^]*777/);
  assert.doesNotMatch(connector.stdout, /doadora/i);
});

test("the time limit leaves a running live properly", async (t) => {
  const { connector, lines } = await startLive(t, { args: ["--minutos", "0.03"] });
  assert.equal(await connector.ended, 0);
  assert.equal(lines().at(-1), "0.03 min encerrados.");
  assert.doesNotMatch(connector.stdout, /caiu|erro|problema/);
});

test("the self-test passes without a recording or a request", async (t) => {
  const { tiktok, connector } = await startLive(t, { args: ["--testar-importacao"] });
  assert.equal(await connector.ended, 0);
  assert.equal(connector.stdout, "conector: todas as pecas da live real estao no pacote.\n");
  assert.deepEqual(readdirSync(connector.dataFolder), []);
  assert.deepEqual(tiktok.requests, []);
});

test("the self-test fails when the client cannot be built", async (t) => {
  const env = { TIKTOK_APP_URL: "no address" };
  const connector = await startConnector(t, ["--testar-importacao"], { env });
  assert.equal(await connector.ended, 1);
  assert.match(connector.stdout, /^FALTANDO no pacote do conector:\n[^]* {2}- montar o cliente: /);
});
