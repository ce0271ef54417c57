import { readFileSync } from "node:fs";

export function percentile(values, fraction) {
  const sorted = Float64Array.from(values).sort();
  return sorted[Math.min(sorted.length - 1, Math.floor(fraction * sorted.length))];
}

export const median = (values) => percentile(values, 0.5);

/** Prints one figure. A figure beyond its `atLeast` or `atMost` fails the benchmark. */
export function report(label, value, { unit = "", atLeast, atMost } = {}) {
  const missed = !(value >= (atLeast ?? -Infinity) && value <= (atMost ?? Infinity));
  const goals = [];
  if (atLeast !== undefined) goals.push(`at least ${atLeast}`);
  if (atMost !== undefined) goals.push(`at most ${atMost}`);
  const verdict = goals.length ? `  (${goals.join(", ")}: ${missed ? "MISSED" : "ok"})` : "";
  const figure = Number.isInteger(value) ? value : value.toFixed(2);
  console.log(`  ${label}: ${figure}${unit && ` ${unit}`}${verdict}`);
  if (missed) process.exitCode = 1;
}

/** Runs `work` with an `after` hook like a test's, so that it can use tests/support. */
export async function withCleanup(work) {
  const hooks = [];
  try {
    return await work({ after: (hook) => hooks.push(hook) });
  } finally {
    for (const hook of hooks.reverse()) await hook();
  }
}

/** The processor time that a running process has used so far. */
export function cpuSeconds(pid) {
  const TICKS_PER_SECOND = 100;
  const [user, system] = readFileSync(`/proc/${pid}/stat`, "utf8").split(" ").slice(13, 15);
  return (Number(user) + Number(system)) / TICKS_PER_SECOND;
}

/** The resident memory of a running process: "VmRSS" now, or "VmHWM" at its peak. */
export function memoryMiB(pid, field = "VmRSS") {
  const status = readFileSync(`/proc/${pid}/status`, "utf8");
  return Number(status.match(`${field}:\\s*(\\d+)`)[1]) / 1024;
}
