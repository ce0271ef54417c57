// A busy live through the built connector, from TikTok's push over TLS to a client of the feed.
import { once } from "node:events";
import { setTimeout as sleep } from "node:timers/promises";
import WebSocket from "ws";
import { comment, gift, like } from "../../tests/stand-ins/tiktok/messages.js";
import { encodePush } from "../../tests/stand-ins/tiktok/wire.js";
import { countedIn, startLive } from "../../tests/support/live.js";
import { until } from "../../tests/support/wait.js";
import { cpuSeconds, median, memoryMiB, percentile, report, withCleanup } from "./support.js";

const EVENTS_PER_SECOND = 1000;
const PACED_EVENTS = 20_000;
const FLOOD_EVENTS_PER_FRAME = 100;
const FLOOD_FRAMES_IN_FLIGHT = 20;

const ACTIONS = [
  (name) => comment(name, "bora time, falta pouco! 🎉"),
  (name) => like(name, 15, 123_456),
  (name) => gift(name, { coins: 5, count: 3 }),
];
const action = (index) => ACTIONS[index % ACTIONS.length](`viewer${index}`);
const frameOf = (messages) => encodePush(messages, { gzip: true, need_ack: true });

/** Joins the live and its feed; `onPacket` gets every packet of a viewer, as text. */
async function watch(t, onPacket) {
  const { tiktok, connector, states } = await startLive(t, { tls: true });
  await until(() => states().includes("conectado"), "the connection");
  const feed = new WebSocket(`ws://127.0.0.1:${connector.port}`, { perMessageDeflate: false });
  feed.on("message", (data) => data.includes("viewer") && onPacket(data));
  t.after(() => feed.terminate());
  await once(feed, "open");
  await countedIn(feed);
  return { push: tiktok.push, pid: connector.pid };
}

/** One event in each frame, which is the most work for the connector. */
async function measureLatency(t) {
  const frames = Array.from({ length: PACED_EVENTS }, (_, index) => frameOf([action(index)]));
  const sentAt = [];
  const latencies = new Map();
  const { push } = await watch(t, (data) => {
    const now = performance.now();
    const index = Number(JSON.parse(data).user.id.slice("viewer".length));
    latencies.set(index, now - sentAt[index]);
  });

  const start = performance.now();
  for (const [index, frame] of frames.entries()) {
    while (performance.now() < start + (index * 1000) / EVENTS_PER_SECOND) await sleep(1);
    sentAt.push(performance.now());
    push.sendBytes(frame);
  }
  // Whatever has not arrived after this is reported as lost.
  await until(() => latencies.size === PACED_EVENTS, "the last events", 5000).catch(() => {});

  const delays = [...latencies.values()];
  report("events lost at 1,000 a second", PACED_EVENTS - delays.length, { atMost: 0 });
  report("push to feed, median", median(delays), { unit: "ms" });
  report("push to feed, 99th percentile", percentile(delays, 0.99), { unit: "ms", atMost: 5 });
}

async function measureMemory(t) {
  const frame = frameOf(Array.from({ length: FLOOD_EVENTS_PER_FRAME }, (_, i) => action(i)));
  let sent = 0;
  let received = 0;
  const { push, pid } = await watch(t, () => received++);

  async function memoryAfter(events) {
    while (sent < events) {
      push.sendBytes(frame);
      sent += FLOOD_EVENTS_PER_FRAME;
      await until(() => sent - received <= FLOOD_EVENTS_PER_FRAME * FLOOD_FRAMES_IN_FLIGHT);
    }
    await until(() => received === events, `${events} events`);
    return memoryMiB(pid);
  }
  const early = await memoryAfter(100_000);
  const late = await memoryAfter(1_000_000);

  report("events per CPU second", Math.round(received / cpuSeconds(pid)));
  report("memory after 100,000 events", early, { unit: "MiB" });
  report("after 1,000,000, against that", late / early, { unit: "times", atMost: 1.02 });
}

await withCleanup(measureLatency);
await withCleanup(measureMemory);
