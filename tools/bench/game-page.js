import { openGame } from "../../tests/support/browser.js";
import { giftPacket, packet } from "../../tests/support/feed.js";
import { advance, installPageClock } from "../../tests/support/page-clock.js";
import { loadScripts } from "../../tests/support/scripts.js";
import { until } from "../../tests/support/wait.js";
import { installProbe, playSecond, takeStock } from "./game-probe.js";
import { median, percentile, report, withCleanup } from "./support.js";

const VIEWERS = 10_000;
const EVENTS_A_SECOND = 100;
const FRAMES_A_SECOND = 60;
const FRAME_BUDGET_MS = 4;
const SECONDS_BETWEEN_DRAWS = 5;
const LONGEST_LAP_SECONDS = 600;
const MOST_FRAME_TIME_GROWTH = 1.25;
const MOST_HEAP_GROWTH_MB = 0.25;
const fixed = (value) => value.toFixed(2);
const CHATTER = ["kkkkk", "boa noite live", "vai vai vai 🔥", "que jogo é esse?"];

const { PRESENTES_PADRAO, sorteador, sortearPorPeso } = loadScripts(["jogos_web/comum/live.js"]);

/** Gives the same endless stream of packet texts on every run. */
function busyLive(comments, gifts, viewers = VIEWERS) {
  const random = sorteador(1);
  const any = (list) => list[Math.floor(random() * list.length)];
  return () => {
    const viewer = `espectador_${Math.floor(random() * viewers)}`;
    const draw = random();
    if (draw < 0.35) return packet("chat", viewer, { text: any(comments) });
    if (draw < 0.5) return packet("chat", viewer, { text: any(CHATTER) });
    if (draw < 0.82) return packet("like", viewer, { count: any([1, 5, 15, 30]) });
    if (draw < 0.85) return packet(any(["follow", "share"]), viewer);
    const { nome, moedas } = sortearPorPeso(gifts, ({ peso }) => peso, random);
    return giftPacket(viewer, nome, moedas, moedas <= 5 ? any([1, 1, 5, 10]) : 1);
  };
}

async function heapMegabytes(page) {
  const session = await page.createCDPSession();
  await session.send("HeapProfiler.collectGarbage");
  const { usedSize } = await session.send("Runtime.getHeapUsage");
  await session.detach();
  return usedSize / 2 ** 20;
}

/**
 * The ms of script in each traced frame: `cpu` by the page thread's own clock, which stands still
 * while other programs have the processor, and `wall` by the clock on the wall.
 */
function frameTimes(trace) {
  const marks = JSON.parse(Buffer.from(trace))
    .traceEvents.filter(({ name }) => ["frame", "pause", "resume"].includes(name))
    .sort((one, other) => one.ts - other.ts);
  const frames = [];
  marks.forEach(({ name, ts, tts }, i) => {
    if (name === "frame") frames.push({ cpu: 0, wall: 0 });
    if (name !== "pause") return;
    frames.at(-1).cpu += (tts - marks[i - 1].tts) / 1000;
    frames.at(-1).wall += (ts - marks[i - 1].ts) / 1000;
  });
  return frames;
}

async function playLap(page, nextPacket, isOver, passing) {
  const stocks = [];
  await page.tracing.start({ categories: ["-*", "blink.user_timing"] });
  for (let second = 0; second === 0 || !(await isOver(second)); second++) {
    if (second > LONGEST_LAP_SECONDS) throw new Error("The game never finished its round.");
    const texts = Array.from({ length: EVENTS_A_SECOND }, () => JSON.stringify(nextPacket()));
    const draw = second % SECONDS_BETWEEN_DRAWS === 0;
    await page.evaluate(playSecond, texts, FRAMES_A_SECOND, draw);
    stocks.push(await page.evaluate(takeStock, passing.selectors));
  }
  return { stocks, frames: frameTimes(await page.tracing.stop()), heap: await heapMegabytes(page) };
}

/** The first lap warms the page up. Passing things come and go, so a leak shows in the minimum. */
function reportLaps(laps, allowedGrowth, passing) {
  const [second, last] = [laps[1], laps.at(-1)];
  const frames = laps.slice(1).flatMap((lap) => lap.frames);
  const [times, wall] = ["cpu", "wall"].map((clock) => frames.map((frame) => frame[clock]));
  const stocks = (lap, name) => lap.stocks.map((stock) => stock[name]);
  const budget = { unit: "ms", atMost: FRAME_BUDGET_MS };
  report("frames measured", times.length);
  report("script time a frame, median", median(times), { unit: "ms" });
  report("script time a frame, 95th percentile", percentile(times, 0.95), budget);
  report("the same by the wall clock", percentile(wall, 0.95), { unit: "ms" });
  for (const name of Object.keys(last.stocks[0])) {
    const most = Math.max(...laps.flatMap((lap) => stocks(lap, name)));
    if (name === "passing DOM nodes") {
      report(`${name}, most`, most, { atMost: passing.atMost });
      continue;
    }
    report(`${name}, most`, most);
    if (name === "draw calls") continue;
    const growth = Math.min(...stocks(last, name)) - Math.min(...stocks(second, name));
    report(`${name}, growth from lap 2 to ${laps.length}`, growth, {
      atMost: allowedGrowth[name] ?? 0,
    });
  }
  report("heap after lap 2", second.heap, { unit: "MB" });
  report(`heap after lap ${laps.length}`, last.heap, { unit: "MB" });
  reportFlatness(laps, allowedGrowth);
}

/**
 * What must stay flat after the first laps: the script time of a frame, the later laps against the
 * earlier, and the heap in the later laps, by which time every viewer has come and been remembered.
 */
function reportFlatness(laps, allowedGrowth) {
  const measured = laps.slice(1);
  const half = Math.ceil(measured.length / 2);
  const times = (part) => median(part.flatMap(({ frames }) => frames.map(({ cpu }) => cpu)));
  const [earlier, later] = [times(measured.slice(0, half)), times(measured.slice(half))];
  const lapMedians = measured.map((lap) => fixed(times([lap])));
  console.log(`  script time a frame, median of each lap from lap 2: ${lapMedians.join(" ")} ms`);
  report(`script time a frame, median of laps ${half + 2} to ${laps.length}`, later, {
    unit: "ms",
  });
  report("the same, against laps 2 to " + (half + 1), later / earlier, {
    unit: "times",
    atMost: MOST_FRAME_TIME_GROWTH,
  });
  console.log(`  heap after each lap: ${laps.map(({ heap }) => fixed(heap)).join(" ")} MB`);
  report(`heap growth from lap ${half + 1} to ${laps.length}`, laps.at(-1).heap - laps[half].heap, {
    unit: "MB",
    atMost: allowedGrowth.heap ?? MOST_HEAP_GROWTH_MB,
  });
}

/**
 * Plays a game at 100 events a second from 10,000 viewers, with time stepped by hand, and reports
 * the script time of a frame outside the renderer and what the page piles up.
 *
 * - `address`: the page, such as "batalha/index.html?rodada=20";
 * - `comments`, `gifts`: what the audience types to play, and sends (`{ nome, moedas, peso }`);
 * - `viewers`: how many distinct viewers send them, 10,000 unless said;
 * - `laps`: how many to play. A lap ends when the value of `round`, a function run in the page,
 *   changes; without one, after `lapSeconds`;
 * - `allowedGrowth`: by figure, such as `{ "DOM nodes": 20 }`, for what varies with the play;
 * - `passing`: `{ selectors, atMost }`: the layers whose elements come and go, such as banners, which
 *   "DOM nodes" leaves out and which together may never hold more than `atMost` elements;
 * - `settings`: local storage entries to start with, by key.
 */
export function benchGamePage(options) {
  const { address, comments, gifts = PRESENTES_PADRAO, settings = {}, viewers } = options;
  const {
    laps = 10,
    round,
    lapSeconds = 15,
    allowedGrowth = {},
    passing = { selectors: [] },
  } = options;
  const beforeLoad = `(${installPageClock})(); (${installProbe})();
    for (const [key, value] of ${JSON.stringify(Object.entries(settings))}) {
      localStorage.setItem(key, JSON.stringify(value));
    }`;
  return withCleanup(async (t) => {
    const { page, problems } = await openGame(t, address, { width: 270, height: 480, beforeLoad });
    await until(async () => {
      await advance(page, 50);
      return page.evaluate(() => window.probe.socket !== null);
    }, "the game to open its feed");

    const nextPacket = busyLive(comments, gifts, viewers);
    const played = [];
    while (played.length < laps) {
      const first = round && (await page.evaluate(round));
      const isOver = async (second) =>
        round ? (await page.evaluate(round)) !== first : second >= lapSeconds;
      played.push(await playLap(page, nextPacket, isOver, passing));
    }
    reportLaps(played, allowedGrowth, passing);
    report("page errors", problems.length, { atMost: 0 });
    for (const problem of new Set(problems)) console.error(problem);
  });
}
