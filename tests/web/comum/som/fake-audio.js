import { loadScripts } from "../../../support/scripts.js";

const PARAMETERS = ["gain", "frequency", "Q", "playbackRate"];
const LIMITER_PARAMETERS = ["threshold", "knee", "ratio", "attack", "release"];

/** Every file decodes to a clip of this many seconds. */
export const CLIP_SECONDS = 2;

function fakeParameter() {
  const ignore = () => {};
  return {
    value: 0,
    targets: [],
    setTargetAtTime(value, time) {
      this.targets.push([Number(value.toFixed(4)), time]);
    },
    setValueAtTime: ignore,
    exponentialRampToValueAtTime: ignore,
    linearRampToValueAtTime: ignore,
    cancelScheduledValues: ignore,
  };
}

function fakeContext(page) {
  const born = page.now;
  const node = () => ({
    ...Object.fromEntries([...PARAMETERS, ...LIMITER_PARAMETERS].map((n) => [n, fakeParameter()])),
    connect() {},
    start(time) {
      page.started.push(Object.assign(this, { time }));
    },
    stop() {
      this.stopped = true;
    },
  });
  return {
    state: page.locked ? "suspended" : "running",
    sampleRate: 100,
    get currentTime() {
      return page.now - born;
    },
    async resume() {
      if (!page.locked) this.state = "running";
    },
    async close() {},
    decodeAudioData: async (file) => ({ file, duration: CLIP_SECONDS }),
    createBuffer: (_, length) => ({ getChannelData: () => new Float32Array(length) }),
    createGain: node,
    createOscillator: node,
    createBiquadFilter: node,
    createBufferSource: node,
    createDynamicsCompressor: node,
  };
}

/** A page with a clock moved by hand and an audio context that only notes what was started. */
class FakePage {
  now = 0;
  started = [];
  appended = [];
  #timers = new Set();
  #listeners = new Map();

  constructor(files, { locked = false, missing = [], random = Math.random, globals = {} }) {
    this.locked = locked;
    const listen = (type, listener) => this.#listeners.set(type, listener);
    const cancel = (timer) => this.#timers.delete(timer);
    this.document = {
      addEventListener: listen,
      createElement: () => ({ style: {} }),
      body: { append: (element) => this.appended.push(element) },
    };
    this.scope = loadScripts(
      files.map((file) => `jogos_web/${file}.js`),
      {
        AudioContext: new Proxy(Object, { construct: () => fakeContext(this) }),
        Math: Object.create(Math, { random: { value: random } }),
        addEventListener: listen,
        document: this.document,
        navigator: {},
        location: { search: "" },
        matchMedia: () => ({ matches: false }),
        performance: { now: () => this.now * 1000 },
        fetch: async (file) => ({ ok: !missing.includes(file), arrayBuffer: async () => file }),
        setTimeout: (run, ms) => this.#schedule(run, ms, false),
        setInterval: (run, ms) => this.#schedule(run, ms, true),
        clearTimeout: cancel,
        clearInterval: cancel,
        ...globals,
      },
    );
  }

  #schedule(run, ms, repeats) {
    const seconds = Math.max(1, ms) / 1000;
    const timer = { run, seconds, repeats, due: this.now + seconds };
    this.#timers.add(timer);
    return timer;
  }

  wait(seconds) {
    const end = this.now + seconds;
    for (;;) {
      const [timer] = [...this.#timers].sort((a, b) => a.due - b.due);
      if (!timer || timer.due > end) break;
      this.now = timer.due;
      timer.due += timer.seconds;
      if (!timer.repeats) this.#timers.delete(timer);
      timer.run();
    }
    this.now = end;
  }

  async click() {
    this.locked = false;
    this.#listeners.get("pointerdown")();
    await new Promise(setImmediate);
  }

  hideAndShow() {
    for (const hidden of [true, false]) {
      this.document.hidden = hidden;
      this.#listeners.get("visibilitychange")();
    }
  }

  /** The recorded files that were started, in order. */
  files() {
    return this.started.flatMap((source) => source.buffer?.file ?? []);
  }
}

export const openPage = (files, options = {}) => new FakePage(files, options);
