import { installPageClock } from "../../support/page-clock.js";
import { loadScripts } from "../../support/scripts.js";

/** Runs launcher scripts without a page: storage in a Map, and time that moves only in `pass`. */
export function loadLauncherScripts(files, globals = {}) {
  const clock = loadScripts([], { performance: { now: () => 0 }, reportError: assertNoError });
  clock[`(${installPageClock})()`];
  const { Date, performance, setTimeout, setInterval, clearTimeout, clearInterval } = clock;

  const stored = new Map();
  const localStorage = {
    getItem: (key) => stored.get(key) ?? null,
    setItem: (key, text) => stored.set(key, text),
  };
  const scripts = loadScripts(
    ["base/formatos.js", "base/armazenamento.js", ...files].map((file) => `launcher/${file}`),
    {
      Date,
      performance,
      setTimeout,
      setInterval,
      clearTimeout,
      clearInterval,
      localStorage,
      ...globals,
    },
  );

  /** Moves time on, and lets the promises that were waiting settle. */
  async function pass(ms = 0) {
    clock.pageClock.step(ms);
    await new Promise(setImmediate);
  }
  return { scripts, pass, stored };
}

function assertNoError(error) {
  throw error;
}
