// The feed written the plain way on Node and `ws`: records each packet, then sends it to all.
// Usage: feed-yardstick.js <port> <recording to replay> <recording to write>
import { openSync, readFileSync, writeSync } from "node:fs";
import { setImmediate as yieldToLoop } from "node:timers/promises";
import { WebSocketServer } from "ws";

const WRITE_BUFFER = 32 * 1024;

const [port, replayed, written] = process.argv.slice(2);
const packets = readFileSync(replayed, "utf8").trim().split("\n").map(JSON.parse);
const recording = openSync(written, "a");
const { clients } = new WebSocketServer({ host: "127.0.0.1", port: Number(port) });

for (;;) {
  for (const packet of packets) {
    const text = JSON.stringify({ ...packet, ts: Date.now() / 1000 });
    writeSync(recording, text + "\n");
    if (packet.type === "viewers") continue;
    for (const client of clients) {
      if (client.bufferedAmount <= WRITE_BUFFER) client.send(text);
      else await new Promise((sent) => client.send(text, sent));
    }
    await yieldToLoop();
  }
}
