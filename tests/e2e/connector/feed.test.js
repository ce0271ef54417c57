import assert from "node:assert/strict";
import { once } from "node:events";
import net from "node:net";
import { describe, test } from "node:test";
import { connectToFeed, startConnector } from "../../support/connector.js";
import { until } from "../../support/wait.js";

const MIB = 1024 * 1024;

const startSimulator = (t, interval) => startConnector(t, ["--mock", "--interval", interval]);

async function receivesMore(client, count) {
  const wanted = client.frames.length + count;
  await until(() => client.frames.length >= wanted, `${count} more frames`, 120_000);
}

/** Kills the connector; each client must hold an unbroken run of the recording's feed packets. */
async function assertRecordedInOrder(connector, clients) {
  await connector.kill();
  await Promise.all(clients.map((client) => client.closed));
  const sent = connector.recordedLines().filter((line) => !line.startsWith('{"type": "viewers"'));
  for (const { frames } of clients) {
    const first = sent.indexOf(frames[0]);
    assert.ok(first >= 0);
    assert.equal(
      frames.findIndex((frame, index) => frame !== sent[first + index]),
      -1,
    );
  }
}

// Side by side, because two of these have to sit through the keep-alive's real times.
describe("the feed", { concurrency: true }, () => {
  test("gives every client the recorded bytes, all on disk after a kill", async (t) => {
    const connector = await startSimulator(t, "0");
    const compressing = await connectToFeed(t, connector.port, { path: "/jogo?ws=1" });
    const plain = await connectToFeed(t, connector.port, { perMessageDeflate: false });
    let binaryFrames = 0;
    for (const { socket } of [compressing, plain]) {
      socket.on("message", (_, isBinary) => (binaryFrames += isBinary));
    }
    await receivesMore(plain, 3000);
    await assertRecordedInOrder(connector, [compressing, plain]);

    assert.equal(binaryFrames, 0);
    assert.equal(compressing.socket.extensions, "permessage-deflate");
    const lines = connector.recordedLines();
    assert.match(
      lines[0],
      /^{"type": "bridge_status", "ts": \d+\.\d+, "user": null, "data": {"mode": "mock", "tiktok_user": "simulação"}}$/,
    );
    assert.match(lines[5], /^{"type": "viewers", .* "data": {"total": \d+}}$/);
    const { user, data } = plain.packets().find((p) => p.type === "gift" && p.data.count === 5);
    assert.deepEqual(Object.keys(user), ["id", "nickname", "avatar"]);
    assert.deepEqual(Object.keys(data), ["name", "count", "coins", "total_coins"]);
    assert.equal(data.total_coins, data.coins * 5);
  });

  test("loses nothing to clients that vanish, flood or talk nonsense", async (t) => {
    const connector = await startSimulator(t, "0.001");
    const connect = () => connectToFeed(t, connector.port);
    const [steady, vanishing, flooding, oversized] = await Promise.all([1, 2, 3, 4].map(connect));
    const silent = net.connect(connector.port, "127.0.0.1").on("error", () => {});
    t.after(() => silent.destroy());
    const nonsense = net.connect(connector.port, "127.0.0.1").on("error", () => {});

    await receivesMore(steady, 50);
    vanishing.socket.terminate();
    nonsense.resume().write("not http\r\n\r\n");
    for (let i = 0; i < 2000; i++) flooding.socket.send("x".repeat(100), { compress: false });
    flooding.socket.send("x".repeat(MIB));
    flooding.socket.ping();
    await once(flooding.socket, "pong");
    oversized.socket.send("x".repeat(MIB + 1));
    assert.equal(await oversized.closed, 1009);

    await receivesMore(flooding, 200);
    await assertRecordedInOrder(connector, [steady, flooding]);
  });

  test("drops a client that has stopped reading, and goes on for the others", async (t) => {
    const connector = await startSimulator(t, "0");
    const steady = await connectToFeed(t, connector.port);
    const stalled = await connectToFeed(t, connector.port);
    stalled.socket.pause();
    // More than the system's socket buffers can hold for the stalled one.
    await receivesMore(steady, 100_000);
    await assertRecordedInOrder(connector, [steady]);
  });

  test("pings, and closes a client that does not answer", async (t) => {
    const connector = await startSimulator(t, "0.1");
    const answering = await connectToFeed(t, connector.port);
    const mute = await connectToFeed(t, connector.port, { autoPong: false });
    await once(answering.socket, "ping");
    assert.equal(await mute.closed, 1011);
    await receivesMore(answering, 10);
  });
});
