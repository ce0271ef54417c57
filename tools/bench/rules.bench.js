// Eight accelerated hours of 100,000 viewers through each game's rules, the six games side by side.
import { execFile } from "node:child_process";
import path from "node:path";
import { promisify } from "node:util";
import { ROOT } from "../../tests/support/paths.js";
import { GAMES } from "./rule-games.js";
import { report } from "./support.js";

const LONGEST_MS = 20 * 60_000;
const MOST_COST_GROWTH = 1.5;
/** What the rules may keep for each viewer: a side, a follow, a pack of likes, held coins. */
const MOST_BYTES_A_VIEWER = 400;
/**
 * Those records go on filling after the last viewer has come, as viewers who come back like or
 * follow for the first time. Anything kept for every packet, such as a happening, takes more.
 */
const MOST_LATE_BYTES_A_PACKET = 32;

const run = promisify(execFile);
const script = path.join(ROOT, "tools/bench/rules-evening.js");

async function evening(game) {
  const args = ["--expose-gc", script, game];
  const { stdout } = await run(process.execPath, args, { timeout: LONGEST_MS, maxBuffer: 2 ** 24 });
  return JSON.parse(stdout);
}

const MiB = 2 ** 20;
const fixed = (value, digits = 1) => value.toFixed(digits).padStart(8);
const sumOf = (hours) => hours.reduce((sum, { events }) => sum + events, 0);

/** The table of the hours, and the cost of the last against the first, which warms up. */
function reportCost(name, hours) {
  console.log(`${name}: ${hours.length} hours, ${sumOf(hours)} packets`);
  console.log("    hour  µs/packet  µs/game s  heap MiB  viewers  round");
  const perPacket = hours.map(({ eventMicros, events }) => eventMicros / events);
  const perSecond = hours.map(({ secondMicros }) => secondMicros / 3600);
  hours.forEach(({ heap, seen, round }, i) => {
    const figures = [fixed(perPacket[i], 2), fixed(perSecond[i]), fixed(heap / MiB)];
    console.log(`    ${String(i + 1).padStart(4)}  ${figures.join("   ")}  ${seen}  ${round}`);
  });
  const growth = { unit: "times", atMost: MOST_COST_GROWTH };
  const against = "last hour against the first";
  report(`${name}: cost a packet, ${against}`, perPacket.at(-1) / perPacket[0], growth);
  report(`${name}: cost a game second, ${against}`, perSecond.at(-1) / perSecond[0], growth);
}

function reportHeap(name, startHeap, hours) {
  const viewers = hours.at(-1).seen;
  const allCame = hours.findIndex(({ seen }) => seen === viewers);
  const end = hours.at(-1).heap;
  const bytes = (most) => ({ unit: "bytes", atMost: most });
  const perViewer = Math.round((end - startHeap) / viewers);
  report(`${name}: heap a distinct viewer, of ${viewers}`, perViewer, bytes(MOST_BYTES_A_VIEWER));
  const perLatePacket = (end - hours[allCame].heap) / sumOf(hours.slice(allCame + 1));
  report(
    `${name}: heap a packet once all had come`,
    perLatePacket,
    bytes(MOST_LATE_BYTES_A_PACKET),
  );
}

function reportCoins(name, coins) {
  const {
    sent,
    counted,
    held,
    heldByLedger,
    open,
    rounds,
    mismatches,
    firstMismatches,
    miscounted,
  } = coins;
  const none = { atLeast: 0, atMost: 0 };
  report(`${name}: coins sent`, sent);
  report(`${name}: coins counted in ${rounds} rounds`, counted);
  report(`${name}: coins held for a side or for the next start`, held);
  report(`${name}: coins counted or held, less those sent`, counted + held - sent, none);
  report(
    `${name}: coins the rules hold, less those the audience has held`,
    held - heldByLedger,
    none,
  );
  report(`${name}: coins left in rounds that never closed`, open, none);
  report(`${name}: sides of rounds whose coins differ from those sent`, mismatches, none);
  report(`${name}: gifts not counted once, to the coin`, miscounted, none);
  for (const mismatch of firstMismatches) console.error("   ", JSON.stringify(mismatch));
}

const results = await Promise.allSettled(GAMES.map(evening));
results.forEach((result, i) => {
  if (result.status === "rejected") {
    console.error(`${GAMES[i]}: ${result.reason.stderr || result.reason.message}`);
    process.exitCode = 1;
    return;
  }
  const { name, startHeap, hours, coins } = result.value;
  reportCost(name, hours);
  reportHeap(name, startHeap, hours);
  reportCoins(name, coins);
});
