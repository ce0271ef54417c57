// The connector's feed against the same job done by Node and `ws`: four clients, recording on.
import { writeFileSync } from "node:fs";
import path from "node:path";
import { connectToFeed, startConnector } from "../../tests/support/connector.js";
import { ROOT, tempFolder } from "../../tests/support/paths.js";
import { freePort } from "../../tests/support/ports.js";
import { startProgram } from "../../tests/support/process.js";
import { until } from "../../tests/support/wait.js";
import { cpuSeconds, median, memoryMiB, report, withCleanup } from "./support.js";

const PAIRS = 5;
const CLIENTS = 4;
const WARM_UP_PACKETS = 10_000;
const MEASURED_PACKETS = 60_000;

const sample = path.join(tempFolder(), "sample.jsonl");

async function measure(t, server, port) {
  const clients = await Promise.all(Array.from({ length: CLIENTS }, () => connectToFeed(t, port)));
  const received = () => Math.min(...clients.map(({ frames }) => frames.length));
  const readingAt = async (packets) => {
    await until(() => received() >= packets, `${packets} packets`, 300_000);
    return { packets: received(), cpu: cpuSeconds(server.pid) };
  };
  const start = await readingAt(WARM_UP_PACKETS);
  const end = await readingAt(WARM_UP_PACKETS + MEASURED_PACKETS);
  return {
    rate: (end.packets - start.packets) / (end.cpu - start.cpu),
    peak: memoryMiB(server.pid, "VmHWM"),
  };
}

async function connector(t) {
  const server = await startConnector(t, ["--mock", "--interval", "0"]);
  const figures = await measure(t, server, server.port);
  await server.kill();
  writeFileSync(sample, server.recordedLines().slice(0, 1200).join("\n"));
  return figures;
}

async function yardstick(t) {
  const port = await freePort();
  const script = path.join(ROOT, "tools/bench/feed-yardstick.js");
  const recording = path.join(tempFolder(), "recording.jsonl");
  return measure(t, startProgram(t, process.execPath, [script, port, sample, recording]), port);
}

const pairs = [];
for (let i = 0; i < PAIRS; i++) {
  pairs.push({ ours: await withCleanup(connector), node: await withCleanup(yardstick) });
}
const typical = (figure) => median(pairs.map(figure));
const ratio = (name) => typical(({ ours, node }) => ours[name] / node[name]);

report("packets per CPU second", Math.round(typical(({ ours }) => ours.rate)));
report("against Node", ratio("rate"), { unit: "times", atLeast: 1.25 });
report("peak memory against Node", ratio("peak"), { unit: "times", atMost: 0.5 });
