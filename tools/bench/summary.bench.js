// resumo_live against `jq -c .type`, which only has to parse the same recording.
import { execFileSync } from "node:child_process";
import { statSync, writeFileSync } from "node:fs";
import path from "node:path";
import { startConnector } from "../../tests/support/connector.js";
import { RESUMO_LIVE, tempFolder } from "../../tests/support/paths.js";
import { until } from "../../tests/support/wait.js";
import { median, report, withCleanup } from "./support.js";

const PAIRS = 5;
const LINES = 500_000;
const BYTES_PER_LINE_AT_MOST = 200;

async function simulatedLines(t) {
  const args = ["--mock", "--interval", "0", "--usuarios", "10000"];
  const connector = await startConnector(t, args);
  const recording = await until(connector.recordingPath);
  await until(() => statSync(recording).size > LINES * BYTES_PER_LINE_AT_MOST);
  await connector.kill();
  return connector.recordedLines();
}

function seconds(program, ...args) {
  const start = performance.now();
  execFileSync(program, args, { stdio: "ignore" });
  return (performance.now() - start) / 1000;
}

const lines = await withCleanup(simulatedLines);
const [whole, quarter] = [LINES, LINES / 4].map((count) => {
  const file = path.join(tempFolder(), "recording.jsonl");
  writeFileSync(file, lines.slice(0, count).join("\n"));
  return file;
});

const runs = Array.from({ length: PAIRS }, () => ({
  ours: seconds(RESUMO_LIVE, whole),
  jq: seconds("jq", "-c", ".type", whole),
  oursOnQuarter: seconds(RESUMO_LIVE, quarter),
}));
const speed = median(runs.map(({ ours, jq }) => jq / ours));
const growth = median(runs.map(({ ours, oursOnQuarter }) => ours / oursOnQuarter));

report(`${LINES} lines`, median(runs.map(({ ours }) => ours)), { unit: "s" });
report("speed against jq", speed, { unit: "times", atLeast: 1 });
report("time for four times the lines", growth, { unit: "times", atMost: 5 });
