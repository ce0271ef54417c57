/**
 * Puts a page's time in the test's hands; pass it to `openGame` as `beforeLoad`. Timers, animation
 * frames, `performance.now` and `Date.now` then move only in `pageClock.step`. Puppeteer's own
 * waits poll on those, so wait with `until(() => page.evaluate(…))` instead.
 */
export function installPageClock(window = globalThis) {
  const { performance, Date, reportError } = window;
  const epoch = Date.now();
  const timers = new Map();
  let frames = new Map();
  let now = 0;
  let lastId = 0;

  const schedule =
    (repeats) =>
    (work, delay, ...args) => {
      const period = Math.max(1, Number(delay) || 0);
      timers.set(++lastId, { at: now + period, period, repeats, run: () => work(...args) });
      return lastId;
    };

  function guarded(work) {
    try {
      work();
    } catch (error) {
      reportError(error);
    }
  }

  function runTimers(until) {
    for (;;) {
      let [id, next] = [];
      for (const entry of timers) {
        if (entry[1].at <= until && !(next?.at <= entry[1].at)) [id, next] = entry;
      }
      if (!next) break;
      now = next.at;
      if (next.repeats) next.at += next.period;
      else timers.delete(id);
      guarded(next.run);
    }
    now = until;
  }

  performance.now = () => now;
  Date.now = () => epoch + Math.floor(now);
  window.setTimeout = schedule(false);
  window.setInterval = schedule(true);
  window.clearTimeout = window.clearInterval = (id) => timers.delete(id);
  window.cancelAnimationFrame = (id) => frames.delete(id);
  window.requestAnimationFrame = (work) => {
    frames.set(++lastId, work);
    return lastId;
  };

  window.pageClock = {
    /** Moves time on by `ms`, then runs one animation frame. */
    step(ms) {
      runTimers(now + ms);
      const due = frames;
      frames = new Map();
      for (const work of due.values()) guarded(() => work(now));
    },

    /** Moves the CSS and script animations on by `ms` and holds them there. */
    stepAnimations(ms) {
      for (const animation of document.getAnimations()) {
        if (animation.playState === "finished") continue;
        // One that is still running began during the last step.
        const time = (animation.playState === "running" ? 0 : animation.currentTime) + ms;
        if (time >= animation.effect.getComputedTiming().endTime) {
          animation.finish();
        } else {
          animation.pause();
          animation.currentTime = time;
        }
      }
    },
  };
}

/** The same clock as globals for `loadScripts`. What a timer throws, `pageClock.step` throws. */
export function steppedGlobals() {
  const globals = {
    performance: {},
    Date: class extends Date {},
    reportError(error) {
      throw error;
    },
  };
  installPageClock(globals);
  return globals;
}

/** Lets `ms` pass on a page that has the clock, with one animation frame every `frameMs`. */
export function advance(page, ms, frameMs = 50) {
  return page.evaluate(
    async (ms, frameMs) => {
      for (let left = ms; left > 0; left -= frameMs) {
        window.pageClock.step(Math.min(left, frameMs));
        window.pageClock.stepAnimations(Math.min(left, frameMs));
        // Lets the page's promises, those of finished animations too, settle between frames.
        await null;
      }
    },
    ms,
    frameMs,
  );
}
