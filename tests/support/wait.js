import { setTimeout as sleep } from "node:timers/promises";

/** Polls until the condition gives a truthy value, and returns that value. */
export async function until(condition, what = String(condition), timeoutMs = 60_000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`Gave up waiting for: ${what}`);
    await sleep(20);
  }
}
