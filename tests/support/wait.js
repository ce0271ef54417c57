import { performance } from "node:perf_hooks";
import { setTimeout as sleep } from "node:timers/promises";

/** What a wait that gives up tells besides its own name: each a title and a function of nothing. */
const witnesses = new Set();

/**
 * Has every wait that gives up until `t`'s `after` hook runs add what `describe` returns, under
 * `title`. It is called only then, so a passing test pays nothing for it.
 */
export function witness(t, title, describe) {
  const entry = { title, describe };
  witnesses.add(entry);
  t.after(() => witnesses.delete(entry));
}

function testimony() {
  return [...witnesses].map(({ title, describe }) => {
    let text;
    try {
      text = String(describe()).trimEnd();
    } catch (error) {
      text = `(could not be read: ${error.message})`;
    }
    return `\n--- ${title}:\n${text || "(nothing)"}`;
  });
}

/**
 * Polls until the condition gives a truthy value, and returns that value. The time is the
 * process's own clock, which no change of the system's time moves.
 */
export async function until(condition, what = String(condition), timeoutMs = 60_000) {
  const started = performance.now();
  for (;;) {
    const value = await condition();
    if (value) return value;
    const waited = performance.now() - started;
    if (waited > timeoutMs) {
      const seconds = `${(waited / 1000).toFixed(1)} s`;
      throw new Error([`Gave up waiting for: ${what} (after ${seconds})`, ...testimony()].join(""));
    }
    await sleep(20);
  }
}

/**
 * Resolves as `promise` does; when it fails, as a wait of a page's own gives up, the error tells
 * what the witnesses saw, like `until`.
 */
export async function told(promise) {
  try {
    return await promise;
  } catch (error) {
    error.message = [error.message, ...testimony()].join("");
    throw error;
  }
}

/** The last `count` lines of a text. */
export function lastLines(text, count = 25) {
  return text.trimEnd().split("\n").slice(-count).join("\n");
}
